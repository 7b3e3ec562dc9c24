// Who says what at each stage, and what follows the last line.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/asset.h"

namespace ink {

class 对话页面;

/// A script, a line of speech to a line of text. Line i is shown as the term "对话页面_<its name>_<i>".
struct 对话文档 : Asset {
  std::string 文本;
};

/// The merchant's stages. The first three are the number of purchases on credit.
enum 商人阶段 {
  商人_0次赊账,
  商人_1次赊账,
  商人_2次赊账,
  商人_细说赊账,
  商人_还账时灵性不足,
  商人_还账时灵性不足直接战斗,
  商人_我就不还,
  商人_把账都还了,
  商人_挑战成功,
  商人_挑战失败,
  商人_刷新祝福,
  商人_收到来信,
};

/// Null, with a warning, when the speaker has no such stage.
const 对话文档* 查找对话文档(std::string_view 对话人物, int 对话序号);
/// Acts, or adds choices to the page.
void 执行对话结局(对话页面& 页, std::string_view 对话人物, int 对话序号);
/// Every speaker and stage that has a script.
std::vector<std::pair<std::string_view, int>> 全部对话();

}  // namespace ink
