#include "playtest/driver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "engine/content/asset.h"
#include "engine/content/library.h"
#include "engine/content/terms.h"
#include "engine/content/type_info.h"
#include "engine/core/platform.h"
#include "engine/input/devices.h"
#include "engine/input/pointer.h"
#include "engine/render/draw_list.h"
#include "engine/render/overlay.h"
#include "engine/render/preload.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "game/assets/assets.h"
#include "game/assets/bags.h"
#include "game/assets/hero_definition.h"
#include "game/bosses/boss.h"
#include "game/enemies/enemy.h"
#include "game/hero/hero_stats.h"
#include "game/hub/hero_figures.h"
#include "game/names.h"
#include "game/pages/hud/status_hud.h"
#include "game/pages/page_manager.h"
#include "game/pages/page_router.h"
#include "game/run/hero_roster.h"
#include "game/run/hero_state.h"
#include "game/run/run_state.h"
#include "game/run/scene_controller.h"
#include "game/run/sect_state.h"
#include "game/save/save_controller.h"
#include "game/skills/hero_skills.h"
#include "game/world/camera_follow.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/spending.h"
#include "playtest/monkey.h"
#include "playtest/observe.h"
#include "playtest/page_tour.h"
#include "playtest/pet_stroll.h"

namespace ink {

Vec2 place_of(std::string_view path) {
  const size_t slash = path.find('/');
  std::optional<Vec2> place;
  std::vector<Object*> unvisited = root_objects();
  for (size_t i = 0; i < unvisited.size() && !place; ++i) {
    Object* object = unvisited[i];
    if (!object->active()) continue;
    unvisited.insert(unvisited.end(), object->child_span().begin(), object->child_span().end());
    if (object->name() != path.substr(0, slash)) continue;
    if (slash != path.npos) object = object->child(path.substr(slash + 1));
    if (object && object->active()) place = screen_place(*object);
  }
  if (!place) throw ScriptError(fmt::format("there is no \"{}\" on screen", path));
  return *place;
}

namespace {

constexpr float kPatience = 60;
/// Longer waits are typing mistakes: a day of play would take minutes even here.
constexpr float kLongestWait = 24 * 60 * 60;
constexpr int kMostRuns = 10'000;
/// The levels that end with a boss of their own.
constexpr int kLevels = 4;

int frames_in(float seconds) { return round_to_int(seconds / kFrameLength); }

float number(std::string_view text) {
  try {
    return Node::made(Node::Kind::scalar, {}, std::string(text)).number();
  } catch (const ContentError&) {
    throw ScriptError(fmt::format("\"{}\" is not a number", text));
  }
}

/// Game seconds to run for, as frames.
int frames_of(std::string_view seconds) {
  const float value = number(seconds);
  if (!(value >= 0 && value <= kLongestWait))
    throw ScriptError(fmt::format("{} s is not between 0 and {} s", seconds, kLongestWait));
  return frames_in(value);
}

/// How many times to do something: a whole number from 1.
int count_of(std::string_view text) {
  const float value = number(text);
  if (!(value >= 1 && value <= kMostRuns) || value != static_cast<float>(to_int(value)))
    throw ScriptError(fmt::format("{} is not a whole number from 1 to {}", text, kMostRuns));
  return to_int(value);
}

/// Takes the last word off `text`.
std::string_view pop_word(std::string_view& text) {
  const size_t blank = text.rfind(' ');
  if (blank == text.npos) throw ScriptError("too few arguments");
  const std::string_view word = text.substr(blank + 1);
  text = trimmed(text.substr(0, blank));
  return word;
}

struct FieldReference {
  Component& component;
  std::string name;

  void* instance() const { return dynamic_cast<void*>(&component); }
};

FieldReference find_field(std::string_view path) {
  const size_t dot = path.find('.');
  if (dot == path.npos) throw ScriptError("expected COMPONENT.FIELD");
  const TypeInfo* type = find_type(path.substr(0, dot));
  if (!type) throw ScriptError(fmt::format("unknown component \"{}\"", path.substr(0, dot)));

  Component* oldest = nullptr;
  for (Component* each : find_all<Component>()) {
    if (each->live() && each->type().is_a(*type) && (!oldest || each->id() < oldest->id())) oldest = each;
  }
  if (!oldest) throw ScriptError(fmt::format("there is no live {}", type->name));
  return {*oldest, std::string(path.substr(dot + 1))};
}

/// Stands in for the save slots, the tutorial and the start of a run.
void skip_to_play() {
  UI界面::首页隐藏();
  存储控制器::存档序号 = 0;
  存储控制器::读取游戏存储();
  存储控制器::是否完成新手引导 = true;
  局内状态::关卡_当前 = 1;
  场景控制器::刷新当前地图列表(1, 0);
}

}  // namespace

struct Driver::Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view purpose;
  void (Driver::*run)(std::string_view);
};

const std::vector<Driver::Command>& Driver::commands() {
  static const std::vector<Command> table{
      {"wait", "SECONDS", "runs frames", &Driver::wait},
      {"clock", "SECONDS",
       "moves the wall clock on by that many whole seconds, or back when negative, as time away from the game does",
       &Driver::clock},
      {"tap", "KEY", "presses and releases a key or pad button: Space, J, Button South", &Driver::tap},
      {"hold", "KEY", "presses it", &Driver::hold},
      {"release", "KEY", "lets it go", &Driver::release},
      {"click", "OBJECT", "clicks where that widget (a name or a path) is on screen", &Driver::click},
      {"drag", "OBJECT X Y",
       "puts a finger on that widget, slides it to X Y on the 1920 x 1080 screen (the origin in the middle, y up) "
       "and lifts it",
       &Driver::drag},
      {"until scene", "NAME", "runs until that scene is loaded; fails after 60 s", &Driver::until_scene},
      {"until page", "NAME", "runs until that page is on top; fails after 60 s", &Driver::until_page},
      {"scene", "NAME", "loads a scene; from the home page, in the first slot and past the tutorial", &Driver::scene},
      {"spawn", "TEMPLATE X Y", "makes a copy of a template", &Driver::spawn},
      {"get", "COMPONENT.FIELD", "prints a field of the first live component of that class", &Driver::get},
      {"set", "COMPONENT.FIELD VALUE",
       "writes it; the value is as in content; renown (场景控制器.声望) is gained or lost as play does it, with the "
       "title that it reaches",
       &Driver::set},
      {"shot", "FILE.png", "saves what the player would see", &Driver::shot},
      {"language", "zh|en", "shows the game in that language from the next page or scene on, as the system page does",
       &Driver::language},
      {"carry", "BEAST",
       "makes that beast's charm the one carried, as the beast select page does; before the home page is left, the "
       "first slot's",
       &Driver::carry},
      {"hero", "NAME",
       "makes that hero (女主, 战族少女, 机械师, 剑十三) one who has joined, in the first slot, and the one played "
       "from "
       "the next scene on, as the hub's figure does",
       &Driver::hero},
      {"level", "N",
       "makes every run from the next on start at that level (1 to 4), with its floors and maps as a run that has "
       "reached it has them",
       &Driver::level},
      {"offer", "SKILL SKILL SKILL...", "makes the first room of every run offer only these skills, three or more",
       &Driver::offer},
      {"skills", "SKILL SKILL SKILL",
       "puts these skills in the hero's three carried slots, as the skill page does, until the run ends",
       &Driver::skills},
      {"state", "", "prints one line of JSON", &Driver::state},
      {"monkey", "SECONDS [hub]",
       "presses and clicks at random; with hub, it also opens the town's pages at random, and whenever it leaves the "
       "town, a run ends or the slot is entered again and it is back there",
       &Driver::monkey},
      {"autoplay", "N [MANNER] [until SCENE]",
       "plays until N runs have ended, or until that scene is loaded; sturdy keeps the HP full, novice plays as a "
       "newcomer does, and rider calls up and rides the carried beast in every fight she can afford it in",
       &Driver::autoplay},
      {"window", "SECONDS [fight|play [MANNER] [FOLDER]|pet [FOLDER]|pages [FOLDER]]",
       "plays in a real window at 1280 x 720 for a second and then that long, and prints the frames presented and "
       "the CPU time each after the first second; "
       "with fight, the sturdy bot plays and no enemy dies, and on the home page it stays there; with play, the bot "
       "plays one run as autoplay does, the "
       "window closes once she is home from it, and each new scene and page, and a boss's fight every few seconds, "
       "is saved from the window into FOLDER; with pet, the hero goes from the town into the desktop pet's scene and "
       "back by its key, and the window closes in town; with pages, in the town each page that she opens there shows "
       "for a second, "
       "then at the gate of a new run she opens the "
       "system page from the pause page, looks over the key page's tabs and each language a press at a time, and "
       "the window closes in the game",
       &Driver::window},
  };
  return table;
}

std::string Driver::help() {
  std::string text = "Commands:";
  for (const Command& command : commands()) {
    // A usage too long for its column has its line to itself.
    const std::string usage = fmt::format("{} {}", command.name, command.arguments);
    if (usage.size() < 28) {
      text += fmt::format("\n  {:28}{}", usage, command.purpose);
    } else {
      text += fmt::format("\n  {}\n  {:28}{}", usage, "", command.purpose);
    }
  }
  return text;
}

void Driver::run_script(std::istream& script) {
  std::string line;
  for (int line_number = 1; std::getline(script, line); ++line_number) {
    try {
      run_line(trimmed(line));
    } catch (const std::exception& error) {
      throw ScriptError(fmt::format("line {}: {}: {}", line_number, trimmed(line), error.what()));
    }
  }
}

void Driver::run_script(std::string_view script) {
  std::istringstream stream{std::string(script)};
  run_script(stream);
}

void Driver::run_line(std::string_view line) {
  if (line.empty() || line.starts_with('#')) return;
  for (const Command& command : commands()) {
    if (line != command.name && !line.starts_with(std::string(command.name) + ' ')) continue;
    const std::string_view arguments = trimmed(line.substr(command.name.size()));
    if (arguments.empty() != command.arguments.empty()) {
      throw ScriptError(fmt::format("usage: {} {}", command.name, command.arguments));
    }
    return (this->*command.run)(arguments);
  }
  throw ScriptError("unknown command");
}

void Driver::run_frames(int count) {
  for (int i = 0; i < count; ++i) run_frame();
}

void Driver::run_frame() {
  engine_.run_frame();
  start_at_level();
}

void Driver::start_at_level() {
  // A run has just begun in its first room, at level 1 as every run does.
  if (start_level_ == 1 || !局内状态::是否进入战斗准备房间 || 局内状态::关卡_当前 != 1 || 局内状态::关卡层数_当前 != 0)
    return;
  局内状态::关卡_当前 = start_level_;
  场景控制器::刷新当前地图列表(start_level_, 0);
}

void Driver::run_until(const std::function<bool()>& done) {
  for (int left = frames_in(kPatience); !done(); --left) {
    if (left == 0) throw ScriptError(fmt::format("not after {} s: {}", kPatience, describe_state()));
    run_frame();
  }
}

void Driver::wait(std::string_view seconds) { run_frames(frames_of(seconds)); }

void Driver::clock(std::string_view seconds) {
  // A hundred years either way.
  constexpr std::int64_t kFurthest = std::int64_t{100} * 365 * 24 * 3600;
  std::int64_t moved = 0;
  const auto [end, failed] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), moved);
  if (failed != std::errc{} || end != seconds.data() + seconds.size() || moved < -kFurthest || moved > kFurthest)
    throw ScriptError(fmt::format("{} is not a whole number of seconds within a hundred years", seconds));
  set_wall_clock(wall_clock() + moved);
}

void Driver::tap(std::string_view key) {
  hold(key);
  release(key);
}

void Driver::hold(std::string_view key) {
  if (!press_control(key)) throw ScriptError("unknown key");
  run_frames(1);
}

void Driver::release(std::string_view key) {
  if (!release_control(key)) throw ScriptError("unknown key");
  run_frames(1);
}

void Driver::click(std::string_view object) {
  click_at(place_of(object));
  run_frames(2);
}

void Driver::drag(std::string_view arguments) {
  constexpr int kFinger = 1, kSteps = 6;
  const float y = number(pop_word(arguments));
  const Vec2 end{number(pop_word(arguments)), y};
  const Vec2 from = place_of(arguments);
  send_pointer({PointerEvent::Kind::press, kFinger, from});
  run_frames(1);
  for (int step = 1; step <= kSteps; ++step) {
    send_pointer({PointerEvent::Kind::move, kFinger, from + (end - from) * (static_cast<float>(step) / kSteps)});
    run_frames(1);
  }
  send_pointer({PointerEvent::Kind::release, kFinger, end});
  run_frames(2);
}

void Driver::until_scene(std::string_view name) {
  run_until([&] { return scene_name() == name; });
}

void Driver::until_page(std::string_view name) {
  run_until([&] { return is_top_page(name); });
}

void Driver::scene(std::string_view name) {
  examine_scene(name);
  if (scene_name() == 场景::加载) run_until([] { return UI界面::是否在首页; });
  if (UI界面::是否在首页 && name != 场景::首页) skip_to_play();
  load_scene(name);
  // As the way in through a door sets it: the town's own pages, its tower and the hud's spirit go by it.
  局内状态::是否进入主城 = name == 场景::主城;
  run_frames(1);
}

void Driver::spawn(std::string_view arguments) {
  const float y = number(pop_word(arguments));
  const float x = number(pop_word(arguments));
  ink::spawn(Template::named(arguments), Vec2{x, y});
}

void Driver::get(std::string_view path) {
  const FieldReference field = find_field(path);
  const auto value = field.component.type().show(field.instance(), field.name);
  if (!value) throw ScriptError(fmt::format("unknown field \"{}\"", field.name));
  output_ << *value << std::endl;
}

void Driver::set(std::string_view arguments) {
  const size_t blank = arguments.find(' ');
  if (blank == arguments.npos) throw ScriptError("too few arguments");
  const FieldReference field = find_field(arguments.substr(0, blank));
  Node value = Node::parse(arguments.substr(blank + 1), "value");
  value.set_key(field.name);
  const std::vector<Object*> roots = root_objects();
  const int renown = 门派状态::声望;
  field.component.type().read(field.instance(), value, {&field.component.object(), &roots});
  // Renown changes only as it is earned or lost, which also gives the title that it reaches and saves the two: a
  // renown set here goes the same way, by the difference.
  if (门派状态::声望 != renown) {
    const std::int64_t change = std::int64_t{std::exchange(门派状态::声望, renown)} - renown;
    门派状态::声望增加(static_cast<int>(std::clamp<std::int64_t>(change, INT_MIN, INT_MAX)));
  }
}

void Driver::shot(std::string_view file) { save_settled_screenshot(file); }

void Driver::language(std::string_view code) {
  std::optional<Language> chosen;
  if (code == "zh") chosen = Language::chinese;
  if (code == "en") chosen = Language::english;
  if (!chosen) throw ScriptError("the languages are zh and en");
  存储控制器::当前语言 = std::string(language_name(*chosen));
  存储控制器::保存当前语言();
  set_language(*chosen);
}

void Driver::carry(std::string_view name) {
  const 坐骑* beast = 背包::坐骑背包().find(name);
  if (!beast) throw ScriptError(fmt::format("there is no beast \"{}\"", name));
  if (!beast->坐骑对应技能) throw ScriptError(fmt::format("{} has no charm", name));
  if (scene_name() == 场景::加载) run_until([] { return UI界面::是否在首页; });
  // The slot that the home page's first button, and so the bot, goes on to play.
  if (存储控制器::存档所属位置.empty()) {
    存储控制器::存档序号 = 0;
    存储控制器::读取游戏存储();
  }
  if (const auto skills = find_tagged<角色_技能>(标签::角色)) {
    skills->当前召唤符 = beast->坐骑对应技能;
    if (const auto hud = find_status_hud()) hud->刷新角色骑宠显示(skills->当前召唤符);
  }
  存储控制器::保存角色召唤符(beast->坐骑对应技能);
}

void Driver::hero(std::string_view name) {
  // The scene controller, which holds the heroes' templates, comes with the home scene.
  if (scene_name() == 场景::加载) run_until([] { return UI界面::是否在首页; });
  const 角色定义* hero = 找角色定义(name);
  const auto& heroes = 角色状态::角色列表;
  const auto place = hero ? std::ranges::find(heroes, hero->角色模板) : heroes.end();
  if (!hero || !是否已制作(*hero) || place == heroes.end()) throw ScriptError("no such hero in content");
  if (存储控制器::存档所属位置.empty()) {
    存储控制器::存档序号 = 0;
    存储控制器::读取游戏存储();
  }
  if (!是否已加入(*hero)) {
    存储控制器::角色解锁标记[hero->解锁存档键] = true;
    存储控制器::保存解锁角色();
  }
  选定角色(static_cast<int>(place - heroes.begin()));
  // As at the figure, a fixed skill that the one before learned, and this one cannot hold, is forgotten.
  if (hero->技包) 存储控制器::忘记技包以外的技能(*hero->技包);
  bot::keep_the_hero();
  if (const auto figures = find_object<角色选择列表>("角色选择列表"))
    figures->角色切换时隐藏已选择角色在场景中选择人物();
}

namespace {

/// The skills that a script names, in its order.
std::vector<技能*> skills_named(std::string_view names) {
  std::vector<技能*> skills;
  // The words come off the end first.
  for (std::string_view rest = names; !rest.empty();) {
    const bool last = rest.find(' ') == rest.npos;
    const std::string_view name = last ? rest : pop_word(rest);
    if (last) rest = {};
    技能* skill = 背包::技能背包_全部().find(name);
    if (!skill) throw ScriptError(fmt::format("there is no skill \"{}\"", name));
    skills.insert(skills.begin(), skill);
  }
  return skills;
}

}  // namespace

void Driver::offer(std::string_view names) {
  // The most that a room lays out, each a different skill.
  constexpr int kOffered = 3;
  std::vector<技能*> skills;
  for (技能* skill : skills_named(names)) {
    if (std::ranges::find(skills, skill) == skills.end()) skills.push_back(skill);
  }
  if (std::ssize(skills) < kOffered) throw ScriptError(fmt::format("a room offers {} different skills", kOffered));
  // Whichever hero plays the run.
  for (const 角色定义* hero : all_assets<角色定义>()) {
    if (hero->初始技包) hero->初始技包->物品列表 = skills;
  }
}

void Driver::skills(std::string_view names) {
  const std::vector<技能*> skills = skills_named(names);
  auto& carried = 背包::技包_当前携带().物品列表;
  if (skills.size() > carried.size()) throw ScriptError(fmt::format("there are {} slots", carried.size()));
  std::ranges::copy(skills, carried.begin());
  if (const auto hero = find_tagged<角色_技能>(标签::角色)) hero->刷新切换技能();
}

void Driver::level(std::string_view number) {
  const int chosen = count_of(number);
  if (chosen > kLevels) throw ScriptError(fmt::format("the levels are 1 to {}", kLevels));
  start_level_ = chosen;
}

void Driver::monkey(std::string_view arguments) {
  bool in_the_hub = false;
  if (arguments.find(' ') != arguments.npos) {
    const std::string_view word = pop_word(arguments);
    if (word != "hub") throw ScriptError(fmt::format("unknown bound \"{}\"; there is hub", word));
    in_the_hub = true;
  }
  Monkey monkey(dice_, in_the_hub);
  for (int left = frames_of(arguments); left > 0; --left) {
    if (in_the_hub && !UI界面::是否正在切换场景 && !is_hub_scene(scene_name())) {
      // The way a player comes home: from a run by its end, from anywhere else through the slot.
      if (局内状态::是否正在战斗中) {
        场景控制器::前往主城();
      } else if (scene_name() != 场景::加载) {
        scene(场景::主城);
      }
    }
    monkey.act();
    run_frame();
  }
}

void Driver::autoplay(std::string_view arguments) {
  // So that a window can take over at that scene, a boss's hall say, with the run as the bot played it so far.
  std::string_view stop_at;
  if (const size_t until = arguments.find(" until "); until != arguments.npos) {
    stop_at = trimmed(arguments.substr(until + 7));
    arguments = trimmed(arguments.substr(0, until));
    if (stop_at.empty()) throw ScriptError("until which scene?");
    examine_scene(stop_at);
  }
  bool sturdy = false, novice = false, rider = false;
  while (arguments.find(' ') != arguments.npos) {
    const std::string_view word = pop_word(arguments);
    if (word == "sturdy") {
      sturdy = true;
    } else if (word == "novice") {
      novice = true;
    } else if (word == "rider") {
      rider = true;
    } else {
      throw ScriptError(fmt::format("unknown manner of play \"{}\"", word));
    }
  }
  bot::Bot player(dice_, sturdy ? bot::Health::sturdy : bot::Health::mortal,
                  novice ? bot::Skill::novice : bot::Skill::fair,
                  rider ? bot::Riding::often : bot::Riding::now_and_then);
  for (int left = count_of(arguments); left > 0; run_frame()) {
    if (!stop_at.empty() && scene_name() == stop_at) return;
    if (const auto report = player.step()) {
      output_ << report->json() << std::endl;
      --left;
    }
  }
}

/// So that a fight goes on for as long as it is measured.
void keep_enemies_alive() {
  for (Object* enemy : find_all_tagged(标签::敌人)) {
    敌人_基础属性* stats = enemy->get<敌人_基础属性>();
    if (stats && !stats->是否死亡()) stats->属性_生命值 = stats->属性_最大生命值;
  }
}

namespace {

/// How the bot plays in a window, read from the words after the seconds.
struct WindowPlay {
  enum class Manner { none, fight, play, pet, pages } manner = Manner::none;
  bot::Health health = bot::Health::mortal;
  bot::Skill skill = bot::Skill::fair;
  bot::Riding riding = bot::Riding::now_and_then;
  std::filesystem::path shots;
};

WindowPlay window_play(std::string_view words) {
  WindowPlay play;
  std::istringstream stream{std::string(words)};
  std::string word;
  stream >> word;
  if (word == "fight") {
    play = {.manner = WindowPlay::Manner::fight, .health = bot::Health::sturdy};
  } else if (word == "play") {
    play.manner = WindowPlay::Manner::play;
  } else if (word == "pet") {
    play.manner = WindowPlay::Manner::pet;
  } else if (word == "pages") {
    play.manner = WindowPlay::Manner::pages;
  } else if (!word.empty()) {
    throw ScriptError(fmt::format("unknown manner of play \"{}\"; there are fight, play, pet and pages", word));
  }
  while (stream >> word) {
    if ((play.manner == WindowPlay::Manner::pet || play.manner == WindowPlay::Manner::pages) && play.shots.empty()) {
      play.shots = word;
      continue;
    }
    if (play.manner != WindowPlay::Manner::play || !play.shots.empty()) throw ScriptError("too many arguments");
    if (word == "sturdy") {
      play.health = bot::Health::sturdy;
    } else if (word == "novice") {
      play.skill = bot::Skill::novice;
    } else if (word == "rider") {
      play.riding = bot::Riding::often;
    } else {
      play.shots = word;
    }
  }
  if (!play.shots.empty()) std::filesystem::create_directories(play.shots);
  return play;
}

/// Names the frames worth a look while the bot plays: each new scene or page on top, a boss's fight every few
/// seconds, in his hall or wherever the camera frames one (the fox immortal's region), from the moment that it frames
/// him, and his fall a moment after it and each second while the view stays on it. A frame is kept a moment after the
/// loading cover has gone, however long a loaded machine keeps it up, so that it shows the room and not the cover.
class ShotTaker {
 public:
  explicit ShotTaker(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Once a frame of the game.
  void follow() {
    std::string view = scene_name();
    if (!UI界面::打开UI页面列表.empty()) view += fmt::format("-{}", trimmed(UI界面::打开UI页面));
    const Framed framed = framed_boss();
    // The moment that the view begins to frame him, or his fall, is pictured too.
    const bool turned = framed != Framed::none && framed != std::exchange(framed_, framed);
    if (turned) boss_frames_ = 0;
    const float every = framed == Framed::fallen ? kFallEvery : kBossEvery;
    const bool in_fight = framed != Framed::none || scene_name().starts_with(房间::boss);
    const bool boss = turned || (in_fight && ++boss_frames_ % frames_in(every) == 0);
    if (due_ > 0 && !UI界面::是否切场遮住()) --due_;
    if (view == view_ && !boss) return;
    view_ = view;
    due_ = frames_in(kSettle);
  }

  /// Empty unless this frame is to be kept.
  std::filesystem::path take() {
    if (folder_.empty() || due_ != 0 || UI界面::是否切场遮住()) return {};
    due_ = -1;
    std::string name = fmt::format("{:03}-{}.png", ++count_, view_);
    std::replace(name.begin(), name.end(), '/', '_');
    return folder_ / name;
  }

 private:
  /// Long enough for a page to come in, and shorter than the bot takes to press its first key there.
  static constexpr float kSettle = 0.2f;
  static constexpr float kBossEvery = 3;
  static constexpr float kFallEvery = 1;

  /// What the camera frames of a boss: he himself, or the place or figure of his fall.
  enum class Framed { none, boss, fallen };
  static Framed framed_boss() {
    const auto follow = find_camera_follow();
    if (!follow || !follow->框入boss) return Framed::none;
    return follow->框入boss->get<Boss>() ? Framed::boss : Framed::fallen;
  }

  std::filesystem::path folder_;
  std::string view_;
  Framed framed_ = Framed::none;
  int boss_frames_ = 0, due_ = -1, count_ = 0;
};

/// The main thread's own CPU time, which the painter's threads and the other programs on the machine leave alone.
double main_thread_seconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The main thread's CPU time of each frame of the game, its drawing included where it was drawn, but not the bot's
/// thinking before it: a loaded machine runs two or three frames to a present to catch up, and each counts alone.
/// What the window does between a present and the bot's next step, such as painting a loading frame's cover before
/// its load, counts with the frame after it.
class FrameCpu {
 public:
  /// Before the bot's step: the frame since its last one has ended.
  void bot_begins() {
    const double now = main_thread_seconds();
    if (game_from_ && before_first_) {
      carried_ = now - *game_from_;
    } else if (game_from_) {
      longest_ = std::max(longest_, std::exchange(carried_, 0) + now - *game_from_);
    }
    before_first_ = false;
    game_from_.reset();
  }
  void bot_ends() { game_from_ = main_thread_seconds(); }
  /// After a present: the longest of the frames that it showed.
  double presented() {
    bot_begins();
    game_from_ = main_thread_seconds();
    before_first_ = true;
    return std::exchange(longest_, 0);
  }

 private:
  std::optional<double> game_from_;
  bool before_first_ = false;
  double carried_ = 0;
  double longest_ = 0;
};

/// Times each way into a scene: the frames from the loading cover going up to a moment after it lifts, the longest of
/// them by the clock and by the main thread's CPU time.
class EntryTimer {
 public:
  /// After each frame presented, with what it took.
  void presented(double seconds, double cpu_seconds) {
    const bool covered = UI界面::是否切场遮住();
    if (covered && !entering_) entering_.emplace();
    if (!entering_) return;
    Entry& entry = *entering_;
    ++entry.frames;
    if (seconds > entry.longest) {
      entry.longest = seconds;
      entry.longest_at = entry.frames;
    }
    if (cpu_seconds > entry.longest_cpu) {
      entry.longest_cpu = cpu_seconds;
      entry.longest_cpu_at = entry.frames;
    }
    if (covered) {
      entry.after_lift = 0;
      return;
    }
    if (++entry.after_lift < frames_in(kAfterLift)) return;
    entry.scene = scene_name();
    log_info(
        "entering {} took {} frames, the longest {:.1f} ms at the {}th, and {:.1f} ms of the main thread's CPU at "
        "the {}th",
        entry.scene, entry.frames, 1000 * entry.longest, entry.longest_at, 1000 * entry.longest_cpu,
        entry.longest_cpu_at);
    done_.push_back(std::move(entry));
    entering_.reset();
  }

  std::string json() const {
    std::string list;
    for (const Entry& entry : done_) {
      if (!list.empty()) list += ',';
      list += fmt::format(R"({{"scene":"{}","frames":{},"longest_ms":{:.1f},"longest_cpu_ms":{:.1f}}})", entry.scene,
                          entry.frames, 1000 * entry.longest, 1000 * entry.longest_cpu);
    }
    return "[" + list + "]";
  }

 private:
  /// What the first frames of the room do once it shows counts with its entry.
  static constexpr float kAfterLift = 0.5f;

  struct Entry {
    std::string scene;
    int frames = 0, after_lift = 0, longest_at = 0, longest_cpu_at = 0;
    double longest = 0, longest_cpu = 0;
  };
  std::optional<Entry> entering_;
  std::vector<Entry> done_;
};

/// Times each page as it comes on top: the longest frame by the main thread's CPU time, from the one that put it
/// there to a moment after, and the longest of each page over the whole window.
class PageOpenTimer {
 public:
  void presented(double cpu_seconds) {
    const std::string top = UI界面::打开UI页面列表.empty() ? std::string() : std::string(trimmed(UI界面::打开UI页面));
    if (top != last_top_) {
      last_top_ = top;
      opening_ = top.empty() ? std::nullopt : std::optional<Opening>(Opening{top});
    }
    if (!opening_) return;
    opening_->longest_cpu = std::max(opening_->longest_cpu, cpu_seconds);
    if (++opening_->frames < frames_in(kOpening)) return;
    log_info("opening {} took {:.1f} ms of the main thread's CPU at the longest", opening_->page,
             1000 * opening_->longest_cpu);
    double& longest = longest_[opening_->page];
    longest = std::max(longest, opening_->longest_cpu);
    opening_.reset();
  }

  std::string json() const {
    std::string list;
    for (const auto& [page, longest] : longest_) {
      if (!list.empty()) list += ',';
      list += fmt::format(R"({{"page":"{}","longest_cpu_ms":{:.1f}}})", page, 1000 * longest);
    }
    return "[" + list + "]";
  }

 private:
  /// What a page does as it fades in counts with its opening.
  static constexpr float kOpening = 0.3f;

  struct Opening {
    std::string page;
    int frames = 0;
    double longest_cpu = 0;
  };
  std::string last_top_;
  std::optional<Opening> opening_;
  std::map<std::string, double> longest_;
};

/// For the log: the page on top, or none.
std::string page_on_top() {
  return UI界面::打开UI页面列表.empty() ? std::string("no page") : std::string(trimmed(UI界面::打开UI页面));
}

/// Whoever plays in the window, once a frame of the game: the bot, the stroll to the pet's scene or the tour of the
/// pages, and the pictures that they name.
class WindowPlayer {
 public:
  WindowPlayer(const WindowPlay& play, Random& dice, std::ostream& output)
      : manner_(play.manner), shots_(play.shots), output_(output) {
    if (manner_ == WindowPlay::Manner::fight || manner_ == WindowPlay::Manner::play)
      bot_.emplace(dice, play.health, play.skill, play.riding);
    if (manner_ == WindowPlay::Manner::pet) stroll_.emplace();
    if (manner_ == WindowPlay::Manner::pages) tour_.emplace();
  }

  void step() {
    if (stroll_) {
      shots_.follow();
      stroll_->step();
    }
    if (tour_) {
      shots_.follow();
      tour_->step();
    }
    if (!bot_) return;
    if (manner_ == WindowPlay::Manner::fight) {
      // There is no fight on the home page, and the bot would press Start and leave it.
      if (UI界面::是否在首页) return;
      bot_->step();
      keep_enemies_alive();
      return;
    }
    shots_.follow();
    if (const auto report = bot_->step()) {
      output_ << report->json() << std::endl;
      request_quit();
    }
  }

  std::filesystem::path shot_file() { return shots_.take(); }

  /// Once the window has closed.
  void report() const {
    if (stroll_) output_ << stroll_->json() << std::endl;
  }

 private:
  WindowPlay::Manner manner_;
  std::optional<bot::Bot> bot_;
  std::optional<PetStroll> stroll_;
  std::optional<PageTour> tour_;
  ShotTaker shots_;
  std::ostream& output_;
};

/// What the window's frames took, from the end of its first second, which decodes the scene's pictures and settles
/// the driver.
class WindowTally {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double kWarmUpSeconds = 1;

  /// Around whoever plays, whose thinking is no part of the game's frame.
  void player_begins() { frame_cpu_.bot_begins(); }
  void player_ends() { frame_cpu_.bot_ends(); }

  /// After each frame that the window presents, with what it painted.
  void presented(const DrawList& painted) {
    const Clock::time_point now = Clock::now();
    const double since_last = std::chrono::duration<double>(now - last_present_).count();
    last_present_ = now;
    const double cpu_spent = frame_cpu_.presented();
    entries_.presented(since_last, cpu_spent);
    if (timed_from_) openings_.presented(cpu_spent);
    most_resident_ = std::max(most_resident_, texture_stats().resident_bytes);
    note_waits(since_last);
    const double screens_so_far = texture_stats().screens_painted;
    const auto screens = static_cast<float>(screens_so_far - std::exchange(screens_before_, screens_so_far));
    if (timed_from_) {
      note_frame(since_last, cpu_spent);
      note_screens(painted, screens);
    } else if (std::chrono::duration<double>(Clock::now() - opened_).count() >= kWarmUpSeconds) {
      timed_from_ = Clock::now();
      cpu_from_ = std::clock();
    }
  }

  /// A frame that painted only into the picture of what holds still, and showed the last one again: what it painted
  /// counts as a frame's, and not with the next.
  void held_back(const DrawList& painted) {
    const double screens_so_far = texture_stats().screens_painted;
    const auto screens = static_cast<float>(screens_so_far - std::exchange(screens_before_, screens_so_far));
    // Its time is a frame's, done in its turn, rather than part of the next frame's.
    last_present_ = Clock::now();
    frame_cpu_.presented();
    if (timed_from_) {
      ++held_back_;
      note_screens(painted, screens, true);
    }
  }

  std::string json() {
    std::ranges::sort(painted_screens_);
    const float median_screens = painted_screens_.empty() ? 0 : painted_screens_[painted_screens_.size() / 2];
    const float most_screens = painted_screens_.empty() ? 0 : painted_screens_.back();
    const double cpu_seconds = timed_from_ ? static_cast<double>(std::clock() - cpu_from_) / CLOCKS_PER_SEC : 0;
    const double timed = timed_from_ ? std::chrono::duration<double>(Clock::now() - *timed_from_).count() : 0;
    return fmt::format(
        R"({{"frames_presented":{},"frames_held_back":{},"seconds":{:.2f},"fps":{:.1f},"cpu_ms_per_frame":{:.2f},"sheets_waited_for":{},"longest_wait_ms":{:.1f},"frames_over_33_ms":{},"longest_frame_ms":{:.1f},"cpu_frames_over_33_ms":{},"longest_cpu_ms":{:.1f},"most_resident_mib":{:.1f},"screens_painted":{:.2f},"most_screens_painted":{:.2f},"entries":{},"pages":{}}})",
        frames_, held_back_, timed, frames_ / std::max(timed, 1e-9), 1000 * cpu_seconds / std::max(frames_, 1),
        texture_stats().sheets_waited_for - waited_, 1000 * longest_wait_, hitches_, 1000 * longest_frame_,
        cpu_hitches_, 1000 * longest_cpu_, static_cast<double>(most_resident_) / (1 << 20), median_screens,
        most_screens, entries_.json(), openings_.json());
  }

 private:
  /// Frames that took longer than two: a player sees a hitch.
  static constexpr double kHitch = 2.0 / 60;

  void note_waits(double since_last) {
    if (texture_stats().sheets_waited_for == last_waited_) return;
    last_waited_ = texture_stats().sheets_waited_for;
    log_info("that frame waited {:.0f} ms, in {} with {} on top, last for {}", 1000 * since_last, scene_name(),
             page_on_top(), std::filesystem::path(texture_stats().last_waited_for).filename().string());
    if (timed_from_) longest_wait_ = std::max(longest_wait_, since_last);
  }

  void note_frame(double since_last, double cpu_spent) {
    if (since_last > kHitch) {
      ++hitches_;
      log_info("a frame took {:.0f} ms, in {} with {} on top", 1000 * since_last, scene_name(), page_on_top());
    }
    if (cpu_spent > kHitch) {
      ++cpu_hitches_;
      log_info("a frame took {:.0f} ms of the main thread's CPU, in {} with {} on top", 1000 * cpu_spent, scene_name(),
               page_on_top());
    }
    longest_frame_ = std::max(longest_frame_, since_last);
    longest_cpu_ = std::max(longest_cpu_, cpu_spent);
    ++frames_;
  }

  /// The screens' worth that a frame painted, overlaps counted, as the painter filled them (the picture of what holds
  /// still included), and the most that one should. A frame over it is logged with the pictures that painted most of
  /// it, so that what to cut can be found.
  void note_screens(const DrawList& painted, float screens, bool held_back = false) {
    painted_screens_.push_back(screens);
    if (screens > kScreensBudget) {
      std::string pages;
      for (const std::string& page : UI界面::打开UI页面列表) pages += (pages.empty() ? "" : ", ") + page;
      log_info("a frame{} painted {:.2f} screens, in {} with {} on top{} (open: {}); most by {}",
               held_back ? " held back" : "", screens, scene_name(), page_on_top(),
               UI界面::是否切场遮住() ? " and the cover" : "", pages, busiest_pictures(painted));
    }
  }

  /// The pictures that painted the most of a frame, with the screens' worth of each.
  static std::string busiest_pictures(const DrawList& painted) {
    std::map<std::string, float> by_file;
    if (const float into = painted.screens_into_picture(); into > 0) by_file["(into the held picture)"] = into;
    const float screen = static_cast<float>(kScreenSize.x * kScreenSize.y);
    for (const DrawList::Batch& batch : painted.batches()) {
      if (batch.veil) continue;
      const std::string name = batch.still     ? "(held picture)"
                               : batch.texture ? batch.texture->file().filename().string()
                                               : "(plain colour)";
      by_file[name] += batch.area / screen;
    }
    std::vector<std::pair<float, std::string>> most;
    for (const auto& [name, screens] : by_file) most.emplace_back(screens, name);
    std::ranges::sort(most, std::greater{});
    std::string said;
    for (std::size_t i = 0; i < std::min<std::size_t>(most.size(), 6); ++i) {
      said += fmt::format("{}{} {:.2f}", i ? ", " : "", most[i].second, most[i].first);
    }
    return said;
  }

  static constexpr float kScreensBudget = 2.5f;
  double screens_before_ = texture_stats().screens_painted;
  const Clock::time_point opened_ = Clock::now();
  Clock::time_point last_present_ = opened_;
  std::optional<Clock::time_point> timed_from_;
  std::clock_t cpu_from_ = 0;
  int frames_ = 0;
  const int waited_ = texture_stats().sheets_waited_for;
  int last_waited_ = waited_;
  /// From the present before a frame that waited for a picture to its own.
  double longest_wait_ = 0;
  int hitches_ = 0;
  double longest_frame_ = 0;
  /// The same by the main thread's CPU time, which holds on a loaded machine.
  int cpu_hitches_ = 0;
  double longest_cpu_ = 0;
  FrameCpu frame_cpu_;
  EntryTimer entries_;
  PageOpenTimer openings_;
  std::size_t most_resident_ = 0;
  std::vector<float> painted_screens_;
  int held_back_ = 0;
};

}  // namespace

void Driver::window(std::string_view arguments) {
  const size_t blank = arguments.find(' ');
  const std::string_view seconds = arguments.substr(0, blank);
  WindowPlayer player(window_play(blank == arguments.npos ? "" : arguments.substr(blank + 1)), dice_, output_);
  WindowTally tally;
  // The game reads every template before its first picture, on three threads: without that, the first way out of the
  // home scene would read them in its frame, which the game never does.
  parse_entries("templates", 3);
  run_in_window(engine_, {.title = "playtest",
                          .seconds = WindowTally::kWarmUpSeconds + number(seconds),
                          .before_frame =
                              [&] {
                                tally.player_begins();
                                start_at_level();
                                player.step();
                                tally.player_ends();
                              },
                          .after_present = [&](const DrawList& painted) { tally.presented(painted); },
                          .after_held_back = [&](const DrawList& painted) { tally.held_back(painted); },
                          .shot_file = [&] { return player.shot_file(); }});
  // The run's end closed the window, not the game.
  application().quit_requested = false;
  player.report();
  output_ << tally.json() << std::endl;
}

void Driver::state(std::string_view) { output_ << describe_state() << std::endl; }

}  // namespace ink
