// Labels that name a key in the style of the device in use, and the row of them along the foot of a page.
#pragma once

#include <string>
#include <vector>

#include "engine/content/read.h"
#include "engine/scene/component.h"

namespace ink {

class Text;
class Tint;

/// From R键 on they follow the hero's own bindings: R键 is her interact key.
enum class 提示按键 {
  移动,
  左右移动,
  /// For a grid, which all four arrows move about.
  四向移动,
  确认,
  空格,
  退出键,
  Q键,
  E键,
  G键,
  H键,
  J键,
  Tab键,
  暂停键,
  R键,
  角色召唤神兽按键,
  角色技能按键,
  使用血瓶按键,
  购买按键,
  固定技能1按键,
  固定技能2按键,
  赊账按键
};

/// What that key is called on the keyboard or the gamepad, whichever was used last.
std::string 按键名称(提示按键 按键);

/// Switches its object off on the mobile build.
class PC按键提示文字 : public Component {
 public:
  提示按键 按键 = 提示按键::确认;
  Handle<Text> 提示文本;

 private:
  void on_create() override;
  void on_late_frame() override;
};

/// In content, a map from keys to the terms that say what they do.
struct KeyHintList {
  struct Hint {
    提示按键 key;
    std::string term;
  };
  std::vector<Hint> items;
};

/// Makes a child for each hint, named after its term. It fades out under another page, and on the mobile build.
/// While a list has nothing selected its confirm key does nothing, so that hint is dimmed and the arrows' blinks.
class KeyHints : public Component {
 public:
  KeyHintList hints;

  /// For a page whose keys change with its state.
  void show(const KeyHintList& list);
  /// Draws that key's hint dimmed, as the confirm key's is while nothing is selected, for as long as the key can do
  /// nothing on the page.
  void dim(提示按键 key, bool dimmed);

 private:
  void on_create() override;
  void on_late_frame() override;
  void stress_the_next_key();
  Tint* tint_of_hint(提示按键 key);

  std::vector<提示按键> dimmed_;
};

}  // namespace ink
