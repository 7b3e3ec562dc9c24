/*
 * Puts two front ends on the engine's save functions: StorageSystem handles whole files and
 * SuperPlayerPrefs single keys within one preferences file. StorageSystem passes its work to the
 * IOAgent it was given, so SetIOAgent must come before any other use; UniversalIOAgent is the
 * agent that hands keys on as file names. StorageSystem follows each write with the agent's Save,
 * while preference edits are committed by a separate call to SuperPlayerPrefs::Save. ApplicationEx
 * stands apart from these and turns the system's locale into a language name in two steps, first
 * to a code and then to the name.
 */
#include "game/save/storage_kit.h"

#include "engine/content/terms.h"
#include "engine/core/log.h"
#include "engine/core/per_game.h"
#include "engine/core/platform.h"
#include "engine/core/strings.h"
#include "engine/storage/saves.h"

namespace ink::Quillon {
namespace {

// Lookups need the exact code. Chinese is listed only by script, so a bare "zh" has no row and
// must first go through language_code. The table is built on the first call and lives on, which
// lets callers keep the reference.
const Dictionary<std::string>& languages() {
  static const Dictionary<std::string> by_code{{"en-US", "English"},
                                               {"en-GB", "English"},
                                               {"ja", "Japanese"},
                                               {"fr", "French"},
                                               {"de", "German"},
                                               {"es-419", "Spanish"},
                                               {"es", "Spanish"},
                                               {"it", "Italian"},
                                               {"fr-CA", "French"},
                                               {"pt", "Portuguese"},
                                               {"pt-BR", "Portuguese"},
                                               {"ru", "Russian"},
                                               {"zh-Hans", "ChineseSimplified"},
                                               {"zh-Hant", "ChineseTraditional"},
                                               {"ko", "Korean"},
                                               {"nl", "Dutch"}};
  return by_code;
}

const SaveData& preferences() { return read_save(kPreferencesFile); }

}  // namespace

// StorageSystem keeps only a pointer to its agent and does not own it; this instance lasts until
// the program ends, so it can be set there at any time.
UniversalIOAgent& UniversalIOAgent::GetInstance() {
  static UniversalIOAgent instance;
  return instance;
}

std::filesystem::path UniversalIOAgent::GetBasePath() const { return ApplicationEx::PersistentDataPath(); }

bool UniversalIOAgent::IsFileExist(std::string_view path) const { return save_exists(path); }

void UniversalIOAgent::SetString(std::string_view key, std::string data) { write_save_bytes(key, std::move(data)); }

std::string UniversalIOAgent::GetBytes(std::string_view key) const {
  if (std::optional<std::string> bytes = read_save_bytes(key)) return *std::move(bytes);
  // A failed read throws instead of giving an empty string, so callers can tell it from a file
  // that is really empty. GetString and Copy behave the same, as both go through here.
  throw std::runtime_error("cannot read " + GetFullPath(key).string());
}

void UniversalIOAgent::SetBytes(std::string_view key, std::string data) {
  log_debug("PC Save Data: {} fullPath: {}", key, GetFullPath(key).string());
  write_save_bytes(key, std::move(data));
}

void UniversalIOAgent::DeleteKey(std::string_view key) { delete_save(key); }

void UniversalIOAgent::Copy(std::string_view source, std::string_view destination, bool overwrite) {
  // Both checks come before the write: an existing destination throws here, and an unreadable
  // source throws inside GetBytes, so either failure leaves the destination as it was.
  if (!overwrite && IsFileExist(destination)) throw std::runtime_error(fmt::format("{} exists already", destination));
  write_save_bytes(destination, GetBytes(source));
}

StorageSystem& StorageSystem::Instance() { return per_game<StorageSystem>(); }

void StorageSystem::WriteBytesToFile(std::string_view path, std::string bytes) {
  agent().SetBytes(path, std::move(bytes));
  // Save is there for agents that hold writes back; UniversalIOAgent inherits the empty one.
  agent().Save();
}

void StorageSystem::WriteStringToFile(std::string_view path, std::string text) {
  agent().SetString(path, std::move(text));
  agent().Save();
}

IOAgent& StorageSystem::agent() const {
  if (!ioAgent) throw std::logic_error("the storage system has no agent yet");
  return *ioAgent;
}

void SuperPlayerPrefs::SetInt(std::string_view key, int value) { edit_save(kPreferencesFile).set(key, value); }
void SuperPlayerPrefs::SetFloat(std::string_view key, float value) { edit_save(kPreferencesFile).set(key, value); }
void SuperPlayerPrefs::SetString(std::string_view key, const std::string& value) {
  edit_save(kPreferencesFile).set(key, value);
}

// The fallback is only returned, never stored, so HasKey still says no after a read that used it.
int SuperPlayerPrefs::GetInt(std::string_view key, int fallback) {
  return preferences().get<int>(key).value_or(fallback);
}
float SuperPlayerPrefs::GetFloat(std::string_view key, float fallback) {
  return preferences().get<float>(key).value_or(fallback);
}
std::string SuperPlayerPrefs::GetString(std::string_view key, const std::string& fallback) {
  return preferences().get<std::string>(key).value_or(fallback);
}

bool SuperPlayerPrefs::HasKey(std::string_view key) { return preferences().has(key); }
void SuperPlayerPrefs::DeleteKey(std::string_view key) { edit_save(kPreferencesFile).erase(key); }
void SuperPlayerPrefs::DeleteAll() { delete_save(kPreferencesFile); }
void SuperPlayerPrefs::Save() { commit_saves(); }

const std::filesystem::path& ApplicationEx::PersistentDataPath() { return data_folder(); }

bool ApplicationEx::IsSwitchRuntime() { return platform() == Platform::console; }

std::string ApplicationEx::SystemLanguage() { return GetSystemLanguage(language_code(system_locale())); }

std::string ApplicationEx::GetSystemLanguage(std::string_view code) {
  const std::string* name = languages().find(code);
  return name ? *name : "English";
}

std::string ApplicationEx::language_code(std::string_view locale) {
  // The exact match must come first: it keeps "pt-BR" whole, and without it "zh-Hant" would fall
  // through to the last line and become "zh-Hans".
  if (languages().contains(locale)) return std::string(locale);
  // With no hyphen, find gives npos and substr keeps the whole locale. "fr-FR" becomes "fr"; a
  // language that the table lacks is returned all the same, and GetSystemLanguage then answers
  // "English".
  const std::string_view language = locale.substr(0, locale.find('-'));
  if (language != "zh") return std::string(language);
  // Chinese is told apart by region: "zh-TW" gives "zh-Hant", while "zh-CN" gives "zh-Hans".
  return is_one_of(locale, {"zh-TW", "zh-HK", "zh-MO"}) ? "zh-Hant" : "zh-Hans";
}

}  // namespace ink::Quillon
