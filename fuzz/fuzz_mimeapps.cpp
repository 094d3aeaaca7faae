// Reads arbitrary text as mimeapps.list and makes the edits File Associations makes. Text read and
// written back unchanged keeps every line; a value set is found again; a removed type is gone, and
// lines of other types stay.
#include "FuzzCheck.h"
#include "FuzzText.h"
#include "platform/MimeAppsList.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = fuzzText(data, size, false);
    MimeAppsList list(text);
    const QString back = list.text();
    check(back == text || back == text + QLatin1Char('\n'));
    const QString group = QString::fromLatin1(MimeAppsList::kDefaults);
    const QString other = QStringLiteral("text/html");
    const std::optional<QString> otherBefore = list.value(group, other);
    list.setValue(group, QStringLiteral("text/plain"), QStringLiteral("quillo.desktop;"));
    check(list.value(group, QStringLiteral("text/plain")) == QStringLiteral("quillo.desktop;"));
    check(list.entries(group, QStringLiteral("text/plain")) == QStringList{QStringLiteral("quillo.desktop")});
    check(list.value(group, other) == otherBefore);
    list.remove(group, QStringLiteral("text/plain"));
    check(!list.value(group, QStringLiteral("text/plain")));
    check(MimeAppsList(list.text()).text() == list.text());
    return 0;
}
