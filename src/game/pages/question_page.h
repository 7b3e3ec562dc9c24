// A question with two answers side by side.
#pragma once

#include "game/pages/page.h"

namespace ink {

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

}  // namespace ink
