#!/bin/sh
# ./play --web: builds the web version and serves its folder (build-web/web) on 127.0.0.1 at a
# free port, printing the address to open. --address ADDR serves on another address of this
# machine instead (for a tablet on the same network: this machine's address there); --port N
# picks the port. Ctrl-C, or ending the server's process, stops it.
set -e
cd "$(dirname "$0")/.."
tools/web-build.sh build-web
exec node tools/web-serve.mjs build-web/web "$@"
