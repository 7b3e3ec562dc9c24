/*
 * Joins a label to its value with the translated colon, adding no blank itself.
 */
#include "game/pages/labels.h"

#include "engine/content/terms.h"

namespace ink {

std::string colon() { return translate("标点_冒号"); }

std::string labelled(std::string_view label, std::string_view value) {
  return std::string(label).append(colon()).append(value);
}

}  // namespace ink
