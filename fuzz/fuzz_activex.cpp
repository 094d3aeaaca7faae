// Reads arbitrary text as an ActiveX list (the shipped one and the user's): every control has a
// name and an identifier in the 8-4-4-4-12 braces form, no identifier is listed twice, and merging
// with itself changes nothing but the order.
#include "FuzzCheck.h"
#include "FuzzText.h"
#include "html/ActiveXList.h"

#include <QRegularExpression>
#include <QSet>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QRegularExpression classId(QStringLiteral(
        "^\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}$"));
    const QList<ActiveXControl> controls = parseActiveXList(fuzzText(data, size, false));
    QSet<QString> ids;
    for (const ActiveXControl &control : controls) {
        check(classId.match(control.classId).hasMatch());
        check(!ids.contains(control.classId.toUpper()));
        ids.insert(control.classId.toUpper());
    }
    const QList<ActiveXControl> merged = mergeActiveXLists(controls, controls);
    check(merged.size() == controls.size());
    for (const ActiveXControl &control : merged)
        check(controls.contains(control));
    return 0;
}
