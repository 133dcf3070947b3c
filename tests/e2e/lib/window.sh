# The start of a check of the real window: a private X screen and clean-up
# (lib/xvfb.sh), fail() and the build's facts (lib/checks.sh), starting and
# ending the game (lib/game.sh). Sets src, the repository.
# Usage: source "$(dirname "$0")/lib/window.sh"
src=${MOF_SOURCE_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)}
source "$src/tests/e2e/lib/xvfb.sh"
source "$src/tests/e2e/lib/checks.sh"
source "$src/tests/e2e/lib/game.sh"
