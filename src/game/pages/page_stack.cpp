// Showing and hiding: the one mechanism behind every row of pages.inc.
#include "engine/core/log.h"
#include "engine/render/preload.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_pictures.h"
#include "game/pages/page_router.h"

namespace ink {
namespace {

/// A page waits no longer than this for what it shows to come in, should the window stop painting meanwhile.
constexpr int kMostFramesForPictures = 60;

struct Manner {
  /// In game seconds.
  float delay = 0;
  // A stacked page puts its name on 打开UI页面列表 and takes the input; the others only become active.
  bool stacked = true;
  std::string_view name_suffix = {};
};
constexpr Manner kAtOnce{};
/// These open from a dialogue, which must close first.
constexpr Manner kAfterDialogue{.delay = 0.01f};
constexpr Manner kAfterMoment{.delay = 0.05f};
/// Shown over the game, which keeps the input.
constexpr Manner kOverlay{.stacked = false};
// The blank is part of what name_of returns, so every lookup by name must spell it too.
constexpr Manner kNameEndsInBlank{.name_suffix = " "};

struct PageRow {
  std::string name;
  Manner manner;
};

// Indexed by the enum's value, so the enumerators must keep the order of pages.inc. The rows are
// static, which keeps the views that name_of hands out valid.
const PageRow& row_of(页面 page) {
  static const PageRow rows[] = {
#define PAGE(name, manner) {#name + std::string(manner.name_suffix), manner},
#define SPECIAL_PAGE PAGE
#include "game/pages/pages.inc"
#undef SPECIAL_PAGE
#undef PAGE
  };
  return rows[static_cast<size_t>(page)];
}

// The flag is set before the switch, because 切换到GamePlay控制按键 does nothing while it is still true.
void hold_input(bool held) {
  UI界面::是否打开UI界面 = held;
  held ? UI界面点击控制::切换到UI控制按键() : UI界面点击控制::切换到GamePlay控制按键();
}

/// On the stack, and not about to leave it.
bool stays_on_stack(std::string_view name, const std::vector<std::string>& closing) {
  // Counts rather than looks up, since a name can be there twice: two entries with one closing
  // still stay (2 > 1), while a single closing entry does not (1 > 1).
  return std::ranges::count(UI界面::打开UI页面列表, name) > std::ranges::count(closing, name);
}

void erase_last(std::vector<std::string>& names, std::string_view name) {
  const auto last = std::find(names.rbegin(), names.rend(), name);
  // A reverse iterator's base is one past its element, hence the step. In {A, B, A}, erasing A
  // removes index 2.
  if (last != names.rend()) names.erase(std::next(last).base());
}

// Looks at all direct children before going deeper, and never enters an inactive one, so an active
// object under a hidden parent is not found.
Object* find_showing(const Object& parent, std::string_view name) {
  for (Object* child : parent.child_span()) {
    if (child->active() && child->name() == name) return child;
  }
  for (Object* child : parent.child_span()) {
    if (Object* found = child->active() ? find_showing(*child, name) : nullptr) return found;
  }
  return nullptr;
}

}  // namespace

std::string_view name_of(页面 page) { return row_of(page).name; }

std::span<const 页面> all_pages() {
  static constexpr 页面 pages[] = {
#define PAGE(name, manner) 页面::name,
#define SPECIAL_PAGE PAGE
#include "game/pages/pages.inc"
#undef SPECIAL_PAGE
#undef PAGE
  };
  return pages;
}

bool is_stacked(页面 page) { return row_of(page).manner.stacked; }

void UI界面通用::隐藏页面(std::string_view 名称) {
  static const std::pair<页面, void (*)()> hides[] = {
#define PAGE(name, manner) {页面::name, &UI界面::name##隐藏},
#define SPECIAL_PAGE PAGE
#include "game/pages/pages.inc"
#undef SPECIAL_PAGE
#undef PAGE
  };
  for (const auto& [page, hide] : hides) {
    if (name_of(page) == 名称) return hide();
  }
}

Handle<Object> UI界面::页面物体(页面 page) {
  return UI界面静态实例 ? UI界面静态实例->页面层->child(name_of(page)) : Handle<Object>();
}

bool UI界面::页面是否显示(页面 page) {
  const Object* object = 页面物体(page);
  return object && object->active();
}

// True from the call of show onwards, through the delay and the wait for pictures, until the page
// is hidden.
bool UI界面::页面是否显示或将要显示(页面 page) {
  return 页面是否显示(page) ||
         (UI界面静态实例 && std::ranges::find(UI界面静态实例->opening_, page) != UI界面静态实例->opening_.end());
}

bool UI界面::页面是否存在(页面 page) { return 页面物体(page) || Template::find(name_of(page)); }

Handle<Object> UI界面通用::查找显示中页面(std::string_view 名称) {
  return UI界面::UI界面静态实例 ? find_showing(*UI界面::UI界面静态实例->页面层, 名称) : nullptr;
}

// True means that the request was taken, not that the page is up: it may still wait for its delay
// or its pictures.
bool UI界面::show(页面 page) {
  if (!UI界面静态实例 || !页面是否存在(page)) {
    log_warning("missing reference: there is no page \"{}\" to show", name_of(page));
    return false;
  }
  std::vector<页面>& opening = UI界面静态实例->opening_;
  // Showing a page twice before it opens leaves one entry, though each call makes its own attempt;
  // the first to open erases the entry and the other stops there.
  if (std::ranges::find(opening, page) == opening.end()) opening.push_back(page);
  if (const float delay = row_of(page).manner.delay; delay > 0) {
    UI界面静态实例->after(seconds(delay), [page] { open_when_pictures_are_in(page, kMostFramesForPictures); });
  } else {
    open_when_pictures_are_in(page, kMostFramesForPictures);
  }
  return true;
}

// Rather than have its first frame wait for the rest of a sheet, a page that the painter is still decoding opens a few
// frames later.
void UI界面::open_when_pictures_are_in(页面 page, int frames) {
  std::vector<页面>& opening = UI界面静态实例->opening_;
  // hide takes the entry out, which is how a page hidden while it waits is kept from opening.
  if (std::ranges::find(opening, page) == opening.end()) return;
  // Counts down from 60 and opens at 0 with whatever is in. Pictures that arrive after 3 frames
  // leave 57, logged as 3 frames late.
  if (frames > 0 && pictures_still_coming(page)) {
    UI界面静态实例->after(next_frame(), [page, frames] { open_when_pictures_are_in(page, frames - 1); });
    return;
  }
  std::erase(opening, page);
  if (frames < kMostFramesForPictures) {
    std::string still;
    // With frames left the wait ended because nothing was still coming, so only a wait that ran
    // out looks for the missing textures.
    for (const Texture* texture : frames > 0 ? std::vector<const Texture*>() : pictures_of(page)) {
      if (still_decoding(std::span(&texture, 1))) still += " " + texture->file().filename().string();
    }
    log_debug("{} opened {} frames late, for its pictures{}", name_of(page), kMostFramesForPictures - frames,
              still.empty() ? "" : ", still without" + still);
  }
  activate(page);
}

void UI界面::activate(页面 page) {
  const auto& [name, manner] = row_of(page);
  UI界面& self = *UI界面静态实例;
  // A page already on the stack is not pushed twice, but a closing entry counts as gone, so a page
  // shown again right after hiding gets a new one.
  if (manner.stacked && !stays_on_stack(name, self.closing_)) 打开UI页面调用(name);

  Object* object = 页面物体(page);
  if (!object) {
    spawn(Template::named(name), {.parent = self.页面层})->set_active(true);
  } else if (!object->active()) {
    // A page kept from an earlier showing moves behind its siblings in the list before it becomes
    // active; one already active keeps its place.
    object->set_sibling_index(self.页面层->child_count() - 1);
    object->set_active(true);
  }
  if (manner.stacked) gather_toasts();
}

void UI界面::hide(页面 page) {
  if (UI界面静态实例) std::erase(UI界面静态实例->opening_, page);
  set_active(页面物体(page), false);
  pop(name_of(page));
  page_hidden(page);
}

// With false the name is stacked but the game keeps the input, until the next change of the stack
// decides again.
void UI界面::打开UI页面调用(std::string_view 当前打开页面, bool 是否切换到UI控制) {
  打开UI页面列表.emplace_back(当前打开页面);
  打开UI页面 = 打开UI页面列表.back();
  hold_input(是否切换到UI控制);
}

void UI界面::关闭UI界面调用(bool 是否切换到GamePlay控制) {
  if (!UI界面静态实例) return;
  // Works on a copy without the closing names, so that two calls in one frame close two entries:
  // with {A, B}, first B, then A.
  std::vector<std::string> staying = 打开UI页面列表;
  for (const std::string& name : UI界面静态实例->closing_) erase_last(staying, name);
  if (!staying.empty()) return pop(staying.back());
  UI界面静态实例->after(next_frame(), [是否切换到GamePlay控制] {
    // Asked again a frame later: a page stacked meanwhile keeps the input as it set it.
    if (打开UI页面列表.empty()) hold_input(!是否切换到GamePlay控制);
  });
}

// The name stays for one more frame, so that the press that closed the page reaches nothing else.
void UI界面::pop(std::string_view name) {
  UI界面* self = UI界面静态实例;
  // Overlays were never stacked and stop here, as does a second hide in the same frame, which
  // would otherwise take out another entry.
  if (!self || !stays_on_stack(name, self->closing_)) return;
  self->closing_.emplace_back(name);
  self->after(next_frame(), [self, name = std::string(name)] {
    erase_last(self->closing_, name);
    // The older entry goes: the page may have been shown again since.
    std::vector<std::string>& stack = 打开UI页面列表;
    // Shown, hidden and shown again in one frame, A is stacked twice and closing once; the first
    // goes, the second stays, and the input remains held.
    if (const auto entry = std::ranges::find(stack, name); entry != stack.end()) stack.erase(entry);
    打开UI页面 = stack.empty() ? "" : stack.back();
    hold_input(!stack.empty());
  });
}

}  // namespace ink
