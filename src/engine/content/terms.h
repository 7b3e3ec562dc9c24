// The texts that the player reads, by key, from content/terms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace ink {

/// In the order that terms are written.
enum class Language { chinese, english };

/// English until it is set.
Language language();
void set_language(Language language);
Signal<>& language_changed();

/// "ChineseSimplified" or "English".
std::string_view language_name(Language language);
std::optional<Language> find_language(std::string_view name);
/// The user's own language, such as "en-US" or "zh-CN". Without a window it is always "en-US".
std::string system_locale();

/// A missing term is empty, and logs a warning the first time. An empty key is simply empty.
std::string translate(std::string_view key);
std::string translate(std::string_view key, Language language);
/// For callers that expect some terms to be missing: no warning.
std::string translate_or(std::string_view key, std::string_view fallback = {});
bool has_term(std::string_view key);

}  // namespace ink
