#!/usr/bin/env bash
# Sets up and builds what is missing, then makes the Debian package
# build/plumora_<version>_<architecture>.deb.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
cd "$root/build"
exec cpack -G DEB
