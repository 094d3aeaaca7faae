#include "app/EditorFont.h"

#include <QFontDatabase>
#include <QFontInfo>

QFont editorFontFor(const QString &family, int pointSize, int style)
{
    QFont font;
    if (QFontDatabase::hasFamily(family)) {
        font = QFont(family);
        font.setPointSize(pointSize > 0 ? pointSize : 8);
    } else {
        // By the face it resolves to ("DejaVu Sans Mono", not the alias "monospace"), so the
        // font dialog finds it in its list and the settings keep a real family.
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font = QFont(QFontInfo(fixed).family());
        font.setPointSizeF(fixed.pointSizeF());
    }
    font.setBold(style & 1);
    font.setItalic(style & 2);
    return font;
}
