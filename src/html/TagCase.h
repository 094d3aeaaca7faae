#pragma once

#include <QString>

/**
 * The tag-case rule: element and attribute names inside tags lowered (lowercase) or raised to
 * capitals, attribute values and text outside tags kept. Every piece of markup the program composes
 * goes through here. Linear in the text.
 */
QString convertTagCase(const QString &text, bool lowercase);
