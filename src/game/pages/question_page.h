// A question with two answers side by side, and the one that every choice that cannot be undone asks.
#pragma once

#include <functional>
#include <string>

#include "game/pages/page.h"

namespace ink {

class Text;

/// Its first answer, the one that changes nothing, is selected as it opens, and the confirm key's name stands by
/// whichever answer is selected.
class 两选一询问页面 : public Page {
 public:
  Handle<Object> PC提示;

 protected:
  void on_show() override;
  void on_navigated(Object& entry) override { 按键列表显示(entry); }

 private:
  void 按键列表显示(Object& 按键);
};

/// Says what a choice will change and asks before it is made: `UI界面::确认操作页面显示` with the caller's own words
/// and what to do. Keeping things as they are is selected as it opens, and back and the safe answer only close it; the
/// other answer closes it and does the deed, once.
class 确认操作页面 : public 两选一询问页面 {
 public:
  Handle<Text> 问题, 确认文字, 取消文字;

  void 点击确认操作();
  void 点击取消操作();
  void 点击关闭确认操作页面() { 点击取消操作(); }

 protected:
  void on_show() override;

 private:
  std::function<void()> 动作;
};

}  // namespace ink
