#pragma once

#include <QString>

/**
 * The size text of the file list: fewer than 1024 bytes as "<n> bytes"; else the size in Kb, or
 * in Mb from 1024 Kb on, written with at most two decimals cut (not rounded) and no trailing
 * zero: 1024 gives "1Kb", 1536 "1.5Kb", 5000 "4.88Kb", 1572864 "1.5Mb". The decimal point is
 * always "." whatever the locale.
 */
QString sizeText(qint64 bytes);
