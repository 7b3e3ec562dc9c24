#include "engine/storage/save_data.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace ink {
namespace {

using Json = nlohmann::ordered_json;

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

}  // namespace

struct SaveData::Values {
  Json json = Json::object();
};

SaveData::SaveData() : values_(std::make_unique<Values>()) {}
SaveData::SaveData(SaveData&&) noexcept = default;
SaveData& SaveData::operator=(SaveData&&) noexcept = default;
SaveData::~SaveData() = default;

std::optional<SaveData> SaveData::parse(std::string_view json) {
  SaveData data;
  data.values_->json = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!data.values_->json.is_object()) return std::nullopt;
  return data;
}

std::string SaveData::to_json() const { return values_->json.dump(1, ' ', false, Json::error_handler_t::replace); }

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
