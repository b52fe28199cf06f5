# shellcheck shell=bash
# Sourced after common.sh by the scripts that build the artwork generator.

need_artwork_tools() {
    need_compiler
    need_packages libfreetype-dev libharfbuzz-dev libpng-dev
    need_fonts
}
