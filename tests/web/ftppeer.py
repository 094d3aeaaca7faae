#!/usr/bin/python3
"""FTP peer for the upload tests: pyftpdlib on 127.0.0.1 (a free port, printed as "port N") serving
one folder to the user "ann" (may write) and "reader" (may only read), both with the password
"s3cret pass"; with --cert and --key it offers TLS (AUTH TLS) without requiring it. Every command
the server receives is logged on stderr, and so is every piece of an upload as it came over the
wire, before the ASCII mode's conversion ("DATA <hex>")."""

import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer

PASSWORD = "s3cret pass"


class WireLog:
    """Logs the bytes of the data connection as received."""

    def recv(self, size):
        chunk = super().recv(size)
        if chunk:
            logging.debug("DATA %s", chunk.hex())
        return chunk


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    logging.basicConfig(stream=sys.stderr, level=logging.DEBUG, format="%(message)s")
    authorizer = DummyAuthorizer()
    authorizer.add_user("ann", PASSWORD, args.root, perm="elradfmwMT")
    authorizer.add_user("reader", PASSWORD, args.root, perm="elr")
    handler = FTPHandler

    class PlainDataHandler(WireLog, DTPHandler):
        pass

    handler.dtp_handler = PlainDataHandler
    if args.cert:
        from OpenSSL import SSL
        from pyftpdlib.handlers import TLS_DTPHandler, TLS_FTPHandler

        class DataHandler(WireLog, TLS_DTPHandler):
            # Clients such as curl start the data connection's TLS handshake before sending STOR;
            # the stock handler takes that early read for a hang-up and closes the connection.
            def readable(self):
                return self._ssl_accepting or self._ssl_want_read or super().readable()

        handler = TLS_FTPHandler
        handler.dtp_handler = DataHandler
        # Clients resume the control connection's TLS session on the data connection (some servers
        # insist on it); OpenSSL resumes only with a session id context set.
        context = SSL.Context(SSL.TLS_SERVER_METHOD)
        context.use_certificate_chain_file(args.cert)
        context.use_privatekey_file(args.key)
        context.set_session_id(b"quillo-ftp-peer")
        handler.ssl_context = context
        handler.tls_control_required = False
        handler.tls_data_required = False
    handler.authorizer = authorizer
    handler.banner = "Quillo test peer"
    server = FTPServer(("127.0.0.1", 0), handler)
    print("port %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
