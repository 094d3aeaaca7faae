/*
 * Lexes a text in a private control, whose styles styleAt then reads, so lex has to come first.
 */
#include "editor/HtmlReferenceLexer.h"

#include <Qsci/qsciscintillabase.h>

using Sci = QsciScintillaBase;

HtmlReferenceLexer::HtmlReferenceLexer()
    : m_control(std::make_unique<Sci>())
{
    m_control->SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    m_control->SendScintilla(Sci::SCI_SETLEXERLANGUAGE, 0UL, "hypertext");
}

// Defined here because the header only declares the control's class, and deleting it needs the
// full type.
HtmlReferenceLexer::~HtmlReferenceLexer() = default;

void HtmlReferenceLexer::lex(const QByteArray &utf8)
{
    m_control->SendScintilla(Sci::SCI_SETTEXT, 0UL, utf8.constData());
    m_control->SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
}

int HtmlReferenceLexer::styleAt(qint64 bytePos) const
{
    return int(m_control->SendScintilla(Sci::SCI_GETSTYLEAT, static_cast<unsigned long>(bytePos)));
}
