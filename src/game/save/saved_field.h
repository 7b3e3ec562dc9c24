// Ties a save key to the field that it keeps, so that one table serves both saving and loading.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/save/cross_platform_save.h"
#include "game/save/save_controller.h"

namespace ink {

class SavedField {
 public:
  /// Without `when_missing`, a file that lacks the key leaves the field as it is.
  template <Storable T>
  SavedField(std::string key, T& field, std::type_identity_t<std::optional<T>> when_missing = {})
      : save_([key, &field](std::string_view file) { CrossPlatformSave::Save(key, field, file); }),
        load_([key, &field, when_missing](std::string_view file) {
          field = CrossPlatformSave::Load(key, file, when_missing.value_or(field));
        }) {}

  void save(std::string_view file) const { save_(file); }
  void load(std::string_view file) const { load_(file); }

 private:
  std::function<void(std::string_view)> save_, load_;
};

/// Fields that are saved and loaded together, in the loaded slot's file unless another is named.
class SavedFields {
 public:
  SavedFields(std::initializer_list<SavedField> fields) : fields_(fields) {}

  void save(std::string_view file = 存储控制器::存档所属位置) const {
    for (const SavedField& field : fields_) field.save(file);
  }
  void load(std::string_view file = 存储控制器::存档所属位置) const {
    for (const SavedField& field : fields_) field.load(file);
  }

 private:
  std::vector<SavedField> fields_;
};

/// For the slot's values that are not simply a field.
template <Storable T>
void save_in_slot(std::string_view key, const T& value) {
  CrossPlatformSave::Save(key, value, 存储控制器::存档所属位置);
}
template <Storable T>
T load_from_slot(std::string_view key, T when_missing = {}) {
  return CrossPlatformSave::Load(key, 存储控制器::存档所属位置, std::move(when_missing));
}
inline bool slot_has(std::string_view key) { return CrossPlatformSave::KeyExists(key, 存储控制器::存档所属位置); }

}  // namespace ink
