#!/usr/bin/env bash
# The packaged program is hardened as Debian's own are. hardening-check must
# say yes for PIE, the stack protector, read-only relocations and immediate
# binding. Two of its answers cannot be yes on Debian 12, whatever the
# flags, so for them the flags are checked on every compile command instead:
#   control-flow protection: Debian 12's C start files, linked into every
#     program, lack the CET marks (Debian's own cmake fails it too);
#   fortify: it says no when the program has no call of a checkable
#     function with a buffer whose size is known when it is compiled.
# Usage: hardening.sh PACKAGE.deb COMPILE_COMMANDS.json FLAG...
set -euo pipefail
deb=$1 commands=$2
shift 2
program=usr/bin/tablorama
failed=0

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb --fsys-tarfile "$deb" | tar -x -C "$scratch" "./$program"
report=$(hardening-check "$scratch/$program") || true
echo "$report"
for property in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
    if ! grep -q "^ $property: yes" <<<"$report"; then
        echo "hardening-check does not say yes for: $property"
        failed=1
    fi
done

# Each compile command, split as the shell would, must hold each flag.
python3 - "$commands" "$@" <<'PYTHON' || failed=1
import json, shlex, sys
commands, flags = json.load(open(sys.argv[1])), sys.argv[2:]
print(f"{len(commands)} compile commands, each checked for: {' '.join(flags)}")
failed = not commands
for flag in flags:
    without = [entry["file"] for entry in commands if flag not in shlex.split(entry["command"])]
    if without:
        print(f"{len(without)} lack {flag}, among them: {' '.join(without[:3])}")
        failed = True
sys.exit(failed)
PYTHON
exit "$failed"
