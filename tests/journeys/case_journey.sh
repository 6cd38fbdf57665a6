#!/usr/bin/env bash
# Two documents whose names differ only in case lie side by side: the one that is named is the one that is opened and
# written, and the other keeps its text and its index.
# shellcheck source=tests/journeys/steps.sh
source "$(dirname "$0")/steps.sh"

printf '<FILE TITLE="Lower"><FRAME></FRAME></FILE>' >a.kdx
printf '<FILE TITLE="Upper"><FRAME></FRAME></FILE>' >A.kdx
cp a.kdx lower.kdx.before

folio -userid32767 '!A.kdx' &
author=$!
await '^Upper$'
press ctrl+x
ends_with "$author" 0

folio -userid32767 '!a.kdx' &
author=$!
await '^Lower$'
eventually test -e a.FRM
cp a.FRM lower.FRM.before

press alt+d a
await 'Save Document as'
press ctrl+a
type_text A.kdx
press Return
await 'File Selection'
press alt+y
eventually cmp a.kdx A.kdx
await '^Lower$'
cmp a.kdx lower.kdx.before || fail "a.kdx changed"
cmp a.FRM lower.FRM.before || fail "the index of a.kdx changed"

press ctrl+x
ends_with "$author" 0
