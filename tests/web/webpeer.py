#!/usr/bin/python3
"""HTTP(S) peer for the transfer tests: serves on 127.0.0.1 (a free port, printed as "port N") pages
that behave and pages that misbehave on purpose, and logs every request line on stderr."""

import argparse
import gzip
import http.server
import ssl
import sys
import time

PAGE = "<html><body><p>Gr\u00fc\u00dfe aus dem Netz</p></body></html>\r\n".encode("utf-8")
CP1252 = bytes(range(0x80, 0x100)) + b"\r\nline two\r\n"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def reply(self, status, body, headers=()):
        self.send_response(status)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, status, location):
        self.send_response(status)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def chunked(self, pieces, broken=False):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        for piece in pieces:
            self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
        if broken:
            self.wfile.write(b"1000\r\nonly a few bytes")
            self.wfile.flush()
            self.close_connection = True
            return
        self.wfile.write(b"0\r\n\r\n")

    def do_GET(self):
        sys.stderr.write("REQUEST %s\n" % self.requestline)
        sys.stderr.flush()
        path, _, query = self.path.partition("?")
        parts = path.strip("/").split("/")
        if path in ("/page.html", "/dir/page.html"):
            self.reply(200, PAGE)
        elif path == "/cp1252.htm":
            self.reply(200, CP1252)
        elif path == "/headers":
            text = "Accept: %s\r\nUser-Agent: %s\r\n" % (self.headers.get("Accept"), self.headers.get("User-Agent"))
            self.reply(200, text.encode("utf-8"))
        elif parts[0] == "status":
            self.reply(int(parts[1]), b"<h1>Error page body</h1>")
        elif parts[0] == "redirect":
            self.redirect(int(parts[1]), "/page.html")
        elif path == "/to-file":
            self.redirect(302, "file:///etc/hostname")
        elif path == "/to-http":
            self.redirect(302, "http://127.0.0.1:%s/page.html" % query)
        elif parts[0] == "hops":
            left = int(parts[1])
            self.redirect(302, "/hops/%d" % (left - 1) if left > 1 else "/page.html")
        elif path == "/short":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"only ten b")
            self.wfile.flush()
            self.close_connection = True
        elif parts[0] == "chunked":
            megabytes = int(parts[1])
            block = (b"0123456789abcdef" * 4095 + b"0123456789abcd\r\n")
            self.chunked([block] * (megabytes * 16))
        elif path == "/broken-chunk":
            self.chunked([b"first piece "], broken=True)
        elif path == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", "100")
            self.end_headers()
            self.wfile.write(b"0123456789")
            self.wfile.flush()
            time.sleep(60)
        elif path == "/slow":
            self.send_response(200)
            self.send_header("Content-Length", str(1024 * 1024))
            self.end_headers()
            for _ in range(1024):
                self.wfile.write(b"x" * 1024)
                self.wfile.flush()
                time.sleep(0.05)
        elif path == "/gzip":
            body = gzip.compress(PAGE)
            self.reply(200, body, [("Content-Encoding", "gzip")])
        elif path == "/endless":
            # A body that never ends, as fast as the connection takes it.
            self.send_response(200)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            block = b"x" * 65536
            try:
                while True:
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(block), block))
            except OSError:
                self.close_connection = True
        elif parts[0] == "bomb":
            # A small gzip body that inflates to the given number of megabytes of zeros.
            body = gzip.compress(b"\0" * (int(parts[1]) << 20), 9)
            self.reply(200, body, [("Content-Encoding", "gzip")])
        elif path == "/announce":
            # An announced size the body never reaches.
            self.send_response(200)
            self.send_header("Content-Length", query or "2147483000")
            self.end_headers()
            try:
                self.wfile.write(b"y" * (1 << 20))
                self.wfile.flush()
            except OSError:
                pass
            self.close_connection = True
        elif parts[0] == "big":
            size = int(parts[1]) * 1024 * 1024
            line = b"<p>" + b"x" * 60 + b"</p>\r\n"
            body = (line * (size // len(line) + 1))[:size]
            self.reply(200, body)
        else:
            self.reply(404, b"<h1>Not found</h1>")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("port %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
