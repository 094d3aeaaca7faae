#pragma once

#include "platform/TextFile.h"

#include <QString>

/**
 * The notice shown over the editor when a file opens that saving will not give back byte for byte,
 * or that is not text at all; empty when there is nothing to say.
 */
QString fileNoticeText(const TextOddities &oddities, const TextFormat &format);
