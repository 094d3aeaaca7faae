#include "folders/SizeText.h"

namespace {

// whole + fraction / unit, the decimals of its exact expansion cut after two: integer arithmetic,
// so the text never depends on floating-point rounding or the locale.
QString unitText(qint64 bytes, qint64 unit, QLatin1String suffix)
{
    const qint64 whole = bytes / unit;
    const qint64 fraction = bytes % unit;
    QString text = QString::number(whole);
    if (fraction != 0) {
        const qint64 hundredths = fraction * 100 / unit;
        const bool exactAfterOne = hundredths % 10 == 0 && (fraction * 100) % unit == 0;
        text += QLatin1Char('.') + QString::number(hundredths / 10);
        if (!exactAfterOne)
            text += QString::number(hundredths % 10);
    }
    return text + suffix;
}

} // namespace

QString sizeText(qint64 bytes)
{
    constexpr qint64 kKb = 1024;
    constexpr qint64 kMb = kKb * kKb;
    if (bytes < kKb)
        return QString::number(bytes) + QLatin1String(" bytes");
    if (bytes < kMb)
        return unitText(bytes, kKb, QLatin1String("Kb"));
    return unitText(bytes, kMb, QLatin1String("Mb"));
}
