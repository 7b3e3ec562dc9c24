#include "game/pages/page_routes.h"

#include "engine/content/library.h"

#include <map>
#include <optional>
#include <span>

#include "engine/content/node.h"
#include "engine/content/terms.h"
#include "engine/content/type_info.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/pages/key_hints.h"
#include "game/pages/login/login_page.h"
#include "game/pages/page.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"

namespace ink {
namespace {

struct Case {
  /// The name on top of the stack.
  std::string_view page;
  /// Empty for the key's usual one.
  std::string_view operation = {};
  /// What `记录打开子页面` must be, if it matters.
  std::optional<std::string_view> panel = {};
  /// The object that is called, if not the page.
  std::string_view target = {};
};

/// The page itself, while no inner panel is open.
constexpr Case bare(std::string_view page, std::string_view operation = {}) { return {page, operation, ""}; }
constexpr Case inner(std::string_view page, std::string_view panel, std::string_view operation = {}) {
  return {page, operation, panel, panel};
}
/// A prompt that its owner pushed on the stack.
constexpr Case prompt(std::string_view name, std::string_view owner, std::string_view operation) {
  return {name, operation, {}, owner};
}

// clang-format off
constexpr Case kNavigate[] = {
    {"难度选择页面"}, {"武器详情页面"}, {"武器升级页面"}, {"设置音量页面"},
    bare("设置按键页面"), bare("系统页面"), inner("系统页面", "系统语言页面"),
    {"神兽放置页面"}, {"神兽图鉴页面"}, {"购买神兽蛋页面"}, {"孵蛋页面"}, {"神兽合成页面"}, {"天赋页面"}, {"药剂师页面"},
    {"首页"}, {"暂停页面"}, {"选择存档页面"}, {"祝福页面"}, {"选择房间"},
    {"技能选择页面"}, {"技能进化页面"}, {"技能页面"}, {"附魔页面"},
    inner("人物页面", "羁绊祝福详情页面"), inner("人物页面", "背包页面"),
    {"对话页面"}, {"枪升级页面"}, inner("人物页面", "人物技能页面"), {"选择神兽页面"}, {"删除存档提示页面"},
    inner("人物页面", "人物详情页面"), {"售卖神兽页面"}, {"宗门任务页面"},
};

constexpr Case kConfirm[] = {
    {"宗门任务提示页面"}, {"宗门任务页面"}, {"难度选择页面"}, {"通关页面", "点击确认关闭通关页面"},
    {"武器详情页面"}, {"武器升级页面"}, {"售卖神兽页面"}, {"新手引导中返回主城提示页面 "}, {"删除存档提示页面"},
    {"羁绊出现页面", "点击关闭羁绊出现页面"}, {"引导指示页面", "点击继续引导提示"},
    bare("设置按键页面"), bare("系统页面"), inner("系统页面", "系统语言页面"),
    {"神兽放置页面"}, {"购买神兽蛋页面"}, {"孵蛋页面"}, {"选择神兽页面"}, {"天赋页面"}, {"药剂师页面"},
    {"首页"}, {"暂停页面"}, {"选择存档页面"}, {"祝福页面"}, {"选择房间"},
    prompt("已有技能提示页面", "技能选择页面", "点击替换按键"), {"技能选择页面"}, {"技能页面"}, {"技能进化页面"},
    {"失败页面", "关闭页面"},
    {"附魔页面"},
    inner("人物页面", "羁绊祝福详情页面"), inner("人物页面", "人物技能页面"), {"羁绊祝福详情提示页面"},
    {"对话页面"}, {"枪升级页面"}, {"兑换零件页面"}, {"获得新骑宠页面"},
};

constexpr Case kBack[] = {
    {"宗门任务提示页面"}, {"宗门任务页面"}, {"制作人员页面"}, {"难度选择页面"}, {"武器升级页面"}, {"售卖神兽页面"},
    {"新手引导中返回主城提示页面 ", "点击关闭新手引导中返回主城提示页面"},
    {"门派称号详情页面"}, {"排行榜页面"}, {"设置音量页面"},
    bare("设置按键页面"), {"设置按键页面", "冲突提示页面直接隐藏", "冲突提示页面"},
    bare("系统页面"), inner("系统页面", "系统语言页面"),
    {"神兽放置页面"}, {"神兽图鉴页面", "点击关闭选择神兽图鉴页面"}, {"购买神兽蛋页面"}, {"孵蛋页面"}, {"神兽合成页面"},
    {"选择神兽页面"}, {"天赋页面"}, {"适龄提示页面"}, {"声望详情显示页面"}, {"获得新骑宠页面"}, {"药剂师页面"},
    {"兑换零件页面"}, {"选择房间"}, {"暂停页面", "点击继续游戏"}, {"选择存档页面"},
    {"技能选择页面"}, prompt("已有技能提示页面", "技能选择页面", "点击关闭已有技能提示页面"),
    {"技能进化页面"}, {"技能页面"}, {"祝福页面"},
    {"附魔页面"},
    {"操作提示页面"}, {"枪升级页面"}, {"人物页面"}, {"羁绊祝福详情提示页面", "点击取消按键"}, {"武器详情页面"},
};
// clang-format on

constexpr Case kLeftShoulder[] = {
    {"检测卡墙重启页面", "点击继续游戏按键"},
    {"宗门任务页面", "点击清除任务"},
    {"天赋页面", "点击重置所有天赋"},
    {"声望详情显示页面", "点击Q按键"},
    {"武器详情页面", "点击Q按键"},
    {"设置音量页面", "点击Q键减号"},
    bare("设置按键页面", "点击键盘页面"),
    {"设置按键页面", "冲突提示页面隐藏", "冲突提示页面"},
    {"神兽放置页面", "点击神兽展区按键"},
    {"神兽合成页面", "点击放入神兽按键"},
    {"技能进化页面", "点击左移动"},
    {"兑换零件页面", "点击减少兑换零件数量"},
    {"人物页面", "点击Q按键"},
    {"选择存档页面", "点击删除存档按键"},
};

constexpr Case kRightShoulder[] = {
    {"检测卡墙重启页面", "点击重开本关按键"},
    {"宗门任务页面", "尝试花费刷新"},
    {"声望详情显示页面", "点击E按键"},
    {"武器详情页面", "点击E按键"},
    {"设置音量页面", "点击E键加号"},
    bare("设置按键页面", "点击手柄页面"),
    {"设置按键页面", "冲突提示页面直接隐藏", "冲突提示页面"},
    {"神兽放置页面", "点击放置神兽按键"},
    {"神兽合成页面", "点击合成按键"},
    {"技能进化页面", "点击右移动"},
    {"兑换零件页面", "点击增加兑换零件数量"},
    {"人物页面", "点击E按键"},
};

constexpr Case kLeftTrigger[] = {
    bare("设置按键页面", "保存按键设置"),
    inner("人物页面", "人物详情页面", "点击武器详情页面显示"),
};

constexpr Case kRightTrigger[] = {
    bare("设置按键页面", "恢复默认设置"),
    inner("人物页面", "人物详情页面", "人物相关操作页面显示"),
    {"选择房间", "选择房间奖励描述页面显示"},
    {"声望详情显示页面", "门派称号详情按键"},
};

constexpr Case kRightTriggerReleased[] = {
    inner("人物页面", "人物详情页面", "人物相关操作页面隐藏"),
    {"选择房间", "选择房间奖励描述页面隐藏"},
};

constexpr Case kSelect[] = {{"售卖神兽页面", "点击确认售卖"}};

/// In the order of PageKey.
constexpr std::span<const Case> kCases[] = {kNavigate,      kConfirm,     kBack,         kLeftShoulder,
                                            kRightShoulder, kLeftTrigger, kRightTrigger, kRightTriggerReleased,
                                            kSelect};

/// Back closes a page with its own close operation if it has one, and with `Page`'s otherwise.
std::string usual_operation(PageKey key, const Object& target) {
  if (key != PageKey::退出按键) return key == PageKey::输入UI上下左右移动 ? "UI移动选择房间按键" : "点击确认按键";
  const std::string own = fmt::format("点击关闭{}", target.name());
  return target.has_operation(own) ? own : "点击关闭页面";
}

/// The open inner panel, if it is a page of its own; otherwise the page.
Object& panel_or_page(Object& page, const std::string& panel) {
  Object* inner = panel.empty() ? nullptr : UI界面::查找显示中页面(panel).get();
  return inner && inner->is_inside(page) && inner->get<Page>() ? *inner : page;
}

/// For a page that no case of the key names.
void answer_by_default(PageKey key, std::string_view name, const std::string& panel) {
  Object* page = UI界面::查找显示中页面(name);
  if (!page) return;
  switch (key) {
    case PageKey::输入UI上下左右移动:
    case PageKey::点击Enter确认按键: {
      Object& target = panel_or_page(*page, panel);
      target.call(usual_operation(key, target));
      return;
    }
    case PageKey::退出按键: {
      const Page* answered = page->get<Page>();
      if (!answered || answered->是否可以返回) page->call(usual_operation(key, *page));
      return;
    }
    default: return;
  }
}

}  // namespace

void route(PageKey key) {
  // Nothing gets past the sign-in and the age check.
  if (登录页面挡住游戏()) return;
  const std::string panel = UI界面点击控制::记录打开子页面;
  const std::string top = UI界面::打开UI页面;
  bool named = false;
  for (const Case& each : kCases[static_cast<size_t>(key)]) {
    if (each.page != UI界面::打开UI页面 || (each.panel && *each.panel != panel)) continue;
    named = named || each.page == top;
    const std::string_view name = each.target.empty() ? each.page : each.target;
    Object* target = UI界面::查找显示中页面(name);
    if (!target) continue;
    const std::string operation = each.operation.empty() ? usual_operation(key, *target) : std::string(each.operation);
    if (!target->call(operation)) log_warning("the page \"{}\" has no operation {}", name, operation);
  }
  if (!named && !top.empty()) answer_by_default(key, top, panel);
}

void check_page_routes() {
  std::vector<std::string> faults;
  const auto expect = [&faults](const Object& object, std::string_view operation, std::string_view page) {
    if (!object.has_operation(operation)) {
      faults.push_back(fmt::format("{} has no operation {}, which a key of {} calls", object.name(), operation, page));
    }
  };
  const auto expect_usual = [&](PageKey key, const Object& object, std::string_view page) {
    expect(object, usual_operation(key, object), page);
  };
  // What to ask of each template, so that each is built once.
  std::map<std::string_view, std::vector<std::function<void(Object&)>>> checks;
  std::vector<std::string_view> panels;
  for (size_t key = 0; key < std::size(kCases); ++key) {
    for (const Case& each : kCases[key]) {
      const auto check = [&, key](const Object& target) {
        if (each.operation.empty()) return expect_usual(static_cast<PageKey>(key), target, each.page);
        expect(target, each.operation, each.page);
      };
      if (each.target.empty()) {
        checks[each.page].push_back(check);
      } else if (!each.panel) {
        // A prompt: its owner answers for it.
        checks[each.target].push_back(check);
      } else if (Template::find(each.target)) {
        // A panel that the page puts in at run time, from a template of its own.
        panels.push_back(each.target);
        checks[each.target].push_back(check);
      } else {
        panels.push_back(each.target);
        checks[each.page].push_back([&, check](const Object& root) {
          if (const Object* panel = root.descendant(each.target)) check(*panel);
        });
      }
    }
  }
  // Every other page answers the three keys that every page does.
  for (const 页面 page : all_pages()) {
    const std::string_view name = name_of(page);
    if (!is_stacked(page) || std::ranges::count(panels, name) > 0) continue;
    checks[name].push_back([&, name](const Object& root) {
      for (const PageKey key : {PageKey::输入UI上下左右移动, PageKey::点击Enter确认按键, PageKey::退出按键}) {
        expect_usual(key, root, name);
      }
    });
  }
  std::vector<std::string_view> unbuilt;
  // A page whose template holds nothing would show a blank screen that no key answers, and a missing term a blank
  // where its words should be. A page that the game has not built yet has neither a class nor a template.
  for (const 页面 page : all_pages()) {
    const std::string_view name = name_of(page);
    const Node* entry = find_entry("templates", name);
    if (!entry) {
      if (find_type(trimmed(name))) unbuilt.push_back(name);
      continue;
    }
    examine_template(name, [&](Object& root) {
      if (root.components().empty() && root.child_count() == 0) entry->fail(fmt::format("the page {} is empty", name));
      const auto expect_term = [&](const std::string& term) {
        if (!term.empty() && !has_term(term)) entry->fail(fmt::format("the page {} needs the term {}", name, term));
      };
      for (const Text* text : root.all_in_children<Text>()) expect_term(text->term);
      for (const KeyHints* hints : root.all_in_children<KeyHints>()) {
        for (const KeyHintList::Hint& hint : hints->hints.items) expect_term(hint.term);
      }
    });
  }
  for (const auto& [name, asked] : checks) {
    if (!Template::find(name)) continue;
    examine_template(name, [&](Object& root) {
      for (const auto& check : asked) check(root);
    });
  }
  // Told last: a mistake in a template that is there names its file and line, and this names neither.
  if (!unbuilt.empty()) throw ContentError(fmt::format("the page \"{}\" has no template", unbuilt.front()));
  if (faults.empty()) return;
  std::string message = "page routes:";
  for (const std::string& fault : faults) message += "\n  " + fault;
  throw ContentError(message);
}

}  // namespace ink
