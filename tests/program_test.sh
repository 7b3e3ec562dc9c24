#!/usr/bin/env bash
# program_test.sh CASE BUILD_DIR CMAKE: installs the game into a temporary prefix, and starts it as a player would.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$3" --install "$2" --prefix "$work/installed" >/dev/null
mv "$work/installed" "$work/moved"
cd "$work"

game=$work/moved/bin/inkbeast
share=$work/moved/share/inkbeast
export XDG_DATA_HOME=$work/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
  echo "$*" >&2
  exit 1
}

# refuses STATUS PATTERN [ARGUMENT…]: the game ends by itself with that status and one line that matches.
refuses() {
  local said status=0
  said=$(timeout 60 "$game" "${@:3}" 2>&1) || status=$?
  [[ $status == "$1" && $said =~ ^inkbeast:\ .*$2 && $said != *$'\n'* ]] || fail "expected $1 and '$2', got $status: $said"
}

# refuses_with FILE TEXT PATTERN: the same while an installed file holds that text, or is missing when there is none.
refuses_with() {
  mv "$share/$1" kept
  [[ -z $2 ]] || echo "$2" >"$share/$1"
  refuses 1 "$3"
  mv kept "$share/$1"
}

case $1 in
  options)
    [[ $("$game" --version) == "inkbeast "[0-9]* && $("$game" --help) == *--data-dir* ]] || fail "no version or help"
    refuses 2 --bogus --bogus
    refuses 1 'absent.yaml: cannot be read' --settings absent.yaml
    printf 'platform: pc\nplatfrom: pc\n' >typo.yaml
    refuses 1 'typo.yaml:2: .*platfrom' --settings typo.yaml
    ;;
  display)
    unset DISPLAY WAYLAND_DISPLAY
    SDL_VIDEODRIVER=x11 refuses 1 'no display'
    SDL_VIDEODRIVER= refuses 1 'no display'
    ;;
  data)
    # A folder that cannot be made: the game plays on, saying so, and says at quit that not everything was kept.
    touch file
    status=0
    said=$(timeout --preserve-status 10 "$game" --data-dir file/saves 2>&1) || status=$?
    [[ $status == 1 && $said == *"cannot save"* && $said == *"inkbeast: not everything could be saved"* ]] ||
      fail "expected 1 and a word at quit, got $status: $said"
    ;;
  content)
    refuses_with content/terms/sect.yaml '' 'there is no .*sect.yaml'
    refuses_with content/layers.yaml 'physics: [' 'layers.yaml:2: '
    refuses_with content/templates/managers.yaml '# Emptied.' 'managers.yaml:1: the file is empty'
    refuses_with content/templates/pages/startup.yaml '首页: {Imgae: {}}' 'startup.yaml:1: unknown component'
    refuses_with content/templates/pages/startup.yaml '首页:' 'startup.yaml:1: "首页" is empty'
    refuses_with content/templates/pages/startup.yaml '首页: {}' 'startup.yaml:1: the page 首页 is empty'
    refuses_with content/templates/pages/startup.yaml '# Emptied.' 'startup.yaml:1: the file is empty'
    refuses_with content/templates/pages/startup.yaml '首页: {scale: 1e20}' 'startup.yaml:1: .*at most 1000, not 1e\+20'
    refuses_with content/scenes/home.yaml $'加载:\n  rows: "###' 'home.yaml:2: .*never closed'
    refuses_with content/terms/pages.yaml "$(grep -v '^按键提示_返回:' "$share/content/terms/pages.yaml")" \
      'startup.yaml:[0-9]+: the page 选择存档页面 needs the term 按键提示_返回'
    without_prompt=$(awk '/^"新手引导中返回主城提示页面 ":/ {skip = 1; next} /^[^ #]/ {skip = 0} !skip' \
      "$share/content/templates/pages/run.yaml")
    refuses_with content/templates/pages/run.yaml "$without_prompt" 'the page "新手引导中返回主城提示页面 " has no template'
    rm -r "$share/content"
    refuses 1 'content is missing'
    ;;
  baked)
    refuses_with baked/art/scenery/summit.png '' 'there is no .*summit.png'
    refuses_with baked/art/scenery/home.index 'rubbish' 'home.index:1: damaged'
    refuses_with baked/art/scenery/home.png 'rubbish' 'cannot load the texture .*home.png'
    ;;
  install)
    [[ -z $(find moved -type l) ]] || fail "a link was installed"
    said=$(timeout --preserve-status 10 "$game" 2>&1) || fail "it ended with $?: $said"
    [[ -z $said ]] || fail "it complained: $said"
    ;;
  saves)
    # The shared file cannot be written: the game plays on, and says at quit that not everything was kept.
    mkdir -p data/inkbeast
    ln -s /dev/full data/inkbeast/SaveFile_ty.es3.tmp
    status=0
    said=$(timeout --preserve-status 10 "$game" 2>&1) || status=$?
    [[ $status == 1 && $said == *"cannot save"* && $said == *"inkbeast: not everything could be saved"* ]] ||
      fail "expected 1 and a word at quit, got $status: $said"
    ;;
  *) fail "unknown case $1" ;;
esac
