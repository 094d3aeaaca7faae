#pragma once

#include <QByteArray>

#include <memory>

class QsciScintillaBase;

/**
 * The yardstick for the editor's HTML colouring: a bare QScintilla control with the stock HTML
 * lexer and nothing else set, lexing a whole text at once. The editor colours a text in pieces
 * (what is shown first, then in the background, after an edit only the lines that change); each
 * style it gives must be the one this lexing of the whole text gives. Built for the tests only.
 */
class HtmlReferenceLexer
{
public:
    HtmlReferenceLexer();
    ~HtmlReferenceLexer();

    /** Lexes the whole of a UTF-8 text. */
    void lex(const QByteArray &utf8);
    /** The style number at a byte position of the text last lexed. */
    int styleAt(qint64 bytePos) const;

private:
    std::unique_ptr<QsciScintillaBase> m_control;
};
