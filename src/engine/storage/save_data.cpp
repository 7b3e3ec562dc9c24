#include "engine/storage/save_data.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace ink {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any save the game writes (a few kilobytes, three levels, some hundred keys), and well short of harm: a
// text nested without end would overflow the stack when copied, and thousands of keys in one bag take minutes to read.
constexpr int kDeepest = 32;
constexpr size_t kMostEntries = 10'000;

constexpr char kChecksumKey[] = "checksum";

std::string dump(const Json& json) { return json.dump(1, ' ', false, Json::error_handler_t::replace); }

std::string checksum_of(std::string_view text) {
  uLong crc = crc32(0, nullptr, 0);
  for (size_t done = 0; done < text.size();) {
    const auto part = static_cast<uInt>(std::min<size_t>(text.size() - done, std::numeric_limits<uInt>::max()));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data() + done), part);
    done += part;
  }
  return fmt::format("{:08x}", crc);
}

// Goes through a text without building anything, and stops at the first limit that it passes.
class LimitCheck : public nlohmann::json_sax<Json> {
 public:
  std::string problem;

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(size_t) override { return open(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return close(); }
  bool start_array(size_t) override { return open(); }
  bool end_array() override { return close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool value() {
    if (entries_.empty() || ++entries_.back() <= kMostEntries) return true;
    problem = fmt::format("holds more than {} entries in one place", kMostEntries);
    return false;
  }
  bool open() {
    if (!value()) return false;
    if (std::ssize(entries_) >= kDeepest) {
      problem = fmt::format("is nested more than {} deep", kDeepest);
      return false;
    }
    entries_.push_back(0);
    return true;
  }
  bool close() {
    entries_.pop_back();
    return true;
  }

  std::vector<size_t> entries_;
};

template <class T>
Json encode(const T& value) {
  return value;
}
Json encode(Vec2 value) { return Json::array({value.x, value.y}); }
template <class T>
Json encode(const Dictionary<T>& dictionary) {
  Json json = Json::object();
  for (const auto& [key, value] : dictionary) json[key] = encode(value);
  return json;
}

// Each decode is false when the JSON holds another type.
bool decode(const Json& json, bool& value) {
  if (json.is_boolean()) json.get_to(value);
  return json.is_boolean();
}
bool decode(const Json& json, std::string& value) {
  if (json.is_string()) json.get_to(value);
  return json.is_string();
}
template <OneOf<int, float> T>
bool decode(const Json& json, T& value) {
  if (std::same_as<T, int> ? !json.is_number_integer() : !json.is_number()) return false;
  const double number = json.get<double>();
  if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max()) return false;
  value = static_cast<T>(number);
  return true;
}
bool decode(const Json& json, Vec2& value) {
  return json.is_array() && json.size() == 2 && decode(json[0], value.x) && decode(json[1], value.y);
}
template <class T>
bool decode(const Json& json, std::vector<T>& list) {
  return json.is_array() &&
         std::all_of(json.begin(), json.end(), [&](const Json& item) { return decode(item, list.emplace_back()); });
}
template <class T>
bool decode(const Json& json, Dictionary<T>& dictionary) {
  if (!json.is_object()) return false;
  for (const auto& entry : json.items()) {
    if (!decode(entry.value(), dictionary[entry.key()])) return false;
  }
  return true;
}

// Whether one letter put in, taken out or changed makes one of the two the other.
bool within_one_edit(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  const auto [a_end, b_end] = std::ranges::mismatch(a, b);
  const size_t at = a_end - a.begin();
  const std::string_view rest = a.substr(at);
  return a.size() == b.size() ? rest.empty() || rest.substr(1) == b.substr(at + 1) : rest == b.substr(at + 1);
}

/// Why a text goes beyond the limits of a save; empty when it keeps within them.
std::string beyond_limits(std::string_view text, size_t largest) {
  if (text.size() > largest) return fmt::format("is larger than {} bytes", largest);
  LimitCheck limits;
  if (!Json::sax_parse(text, &limits)) return limits.problem.empty() ? "cannot be parsed" : limits.problem;
  return "";
}

}  // namespace

struct SaveData::Values {
  Json json = Json::object();
};

SaveData::SaveData() : values_(std::make_unique<Values>()) {}
SaveData::SaveData(SaveData&&) noexcept = default;
SaveData& SaveData::operator=(SaveData&&) noexcept = default;
SaveData::~SaveData() = default;

std::optional<SaveData> SaveData::parse(std::string_view text, Report* report) {
  Report ignored;
  Report& found = report ? *report : ignored;
  found = {};
  found.problem = beyond_limits(text, kLargestText);
  if (!found.problem.empty()) return std::nullopt;

  SaveData data;
  Json& json = data.values_->json;
  json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    found.problem = "is not a JSON object";
    return std::nullopt;
  }
  if (const auto checksum = json.find(kChecksumKey); checksum != json.end()) {
    found.had_checksum = true;
    // The game lays out what it writes in one way, so a file with a checksum must be laid out so to the byte: a space
    // turned into a tab reads the same, yet it is damage all the same.
    if (dump(json) != text) {
      found.problem = "is not laid out as the game wrote it";
      return std::nullopt;
    }
    const Json written = *checksum;
    json.erase(kChecksumKey);
    if (!written.is_string() || written.get<std::string>() != checksum_of(dump(json))) {
      found.problem = "does not match its checksum";
      return std::nullopt;
    }
  } else if (!json.empty() && within_one_edit(std::prev(json.end()).key(), kChecksumKey)) {
    // A file written by hand ends with what its writer chose; a file the game wrote ends with its checksum.
    found.problem = "has a damaged checksum";
    return std::nullopt;
  }
  return data;
}

std::string SaveData::unfit_to_write(std::string_view text) { return beyond_limits(text, kLargestWrite); }

std::string SaveData::to_json() const { return dump(values_->json); }

std::string SaveData::to_file() const {
  Json signed_copy = values_->json;
  signed_copy[kChecksumKey] = checksum_of(dump(values_->json));
  return dump(signed_copy);
}

bool SaveData::empty() const { return values_->json.empty(); }

bool SaveData::has(std::string_view key) const { return values_->json.contains(std::string(key)); }

void SaveData::erase(std::string_view key) { values_->json.erase(std::string(key)); }

template <Storable T>
std::optional<T> SaveData::get(std::string_view key) const {
  const auto found = values_->json.find(std::string(key));
  if (found == values_->json.end()) return std::nullopt;
  T value{};
  if (decode(*found, value)) return value;
  log_warning("the saved value \"{}\" is of the wrong type, and is ignored", key);
  return std::nullopt;
}

template <Storable T>
void SaveData::set(std::string_view key, const T& value) {
  values_->json[std::string(key)] = encode(value);
}

#define STORABLE(T)                                                \
  template std::optional<T> SaveData::get(std::string_view) const; \
  template void SaveData::set(std::string_view, const T&)
STORABLE(bool);
STORABLE(int);
STORABLE(float);
STORABLE(std::string);
STORABLE(std::vector<int>);
STORABLE(std::vector<std::string>);
STORABLE(Dictionary<int>);
STORABLE(Dictionary<float>);
STORABLE(Dictionary<std::string>);
STORABLE(Dictionary<Vec2>);

}  // namespace ink
