/*
 * Turns a key into the text the player reads, in the current language or a given one. The
 * language, the signal for its change and the keys already reported share one per-game instance,
 * so a new game starts in English with nothing reported. A lookup finds the term's node and picks
 * one of its two texts; a failed one returns an empty string.
 */
#include "engine/content/terms.h"

#include <SDL_locale.h>

#include <memory>
#include <set>
#include <utility>

#include "engine/content/library.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/platform.h"

namespace ink {
namespace {

constexpr std::string_view kFolder = "terms";

struct Terms {
  Language language = Language::english;
  Signal<> changed;
  std::set<std::string> reported;
};

const std::string& text_of(const Node& term, Language language) {
  const bool chinese = language == Language::chinese;
  if (term.is_map()) {
    term.allow_only({"zh", "en"});
    return term.at(chinese ? "zh" : "en").text();
  }
  if (term.items().size() != 2) term.fail("a term is [Chinese, English]; quote a text that has a comma in it");
  return term.items()[chinese ? 0 : 1].text();
}

}  // namespace

Language language() { return per_game<Terms>().language; }

void set_language(Language language) {
  // The new value is stored before the signal goes out, so a listener that calls language() sees
  // it. Setting the same language again emits nothing.
  if (std::exchange(per_game<Terms>().language, language) != language) language_changed().emit();
}

Signal<>& language_changed() { return per_game<Terms>().changed; }

std::string_view language_name(Language language) {
  return language == Language::chinese ? "ChineseSimplified" : "English";
}

std::optional<Language> find_language(std::string_view name) {
  for (Language each : {Language::chinese, Language::english}) {
    if (language_name(each) == name) return each;
  }
  return std::nullopt;
}

std::string system_locale() {
  const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(
      application().has_window ? SDL_GetPreferredLocales() : nullptr, SDL_free);
  // SDL ends the list with an entry whose language is null, so this also catches an empty list.
  if (!preferred || !preferred->language) return "en-US";
  return preferred->country ? fmt::format("{}-{}", preferred->language, preferred->country) : preferred->language;
}

std::string translate(std::string_view key) { return translate(key, language()); }

std::string translate(std::string_view key, Language language) {
  if (const Node* term = find_entry(kFolder, key)) return text_of(*term, language);
  // emplace reports true only for a key not yet in the set, which keeps a text asked for every
  // frame to one warning.
  if (!key.empty() && per_game<Terms>().reported.emplace(key).second) log_warning("there is no term \"{}\"", key);
  return {};
}

std::string translate_or(std::string_view key, std::string_view fallback) {
  return has_term(key) ? translate(key) : std::string(fallback);
}

bool has_term(std::string_view key) { return has_entry(kFolder, key); }

}  // namespace ink
