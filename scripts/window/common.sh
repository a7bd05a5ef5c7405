# The means of try-window: starting and closing the game, looking at its window and clicking in it, and the
# screens it tells apart by their colours. Sourced by try-window, which sets out, program, profile, work and capture.

say() { echo "try-window: $*"; }
fail() {
    say "FAILED: $*"
    [ -n "$window" ] && import -window "$window" "$out/failure.png" 2>/dev/null && say "see $out/failure.png"
    [ -f "$profile/kestova.log" ] && cp "$profile/kestova.log" "$out/failure.log"
    [ -s "$out/game-$runs.stderr" ] && cat "$out/game-$runs.stderr" >&2
    exit 1
}

# The game runs on the clock that `clock` sets, as a list of VAR=VALUE, or on the real one when it is empty.
clock=()
start() {
    runs=$((runs + 1))
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work env "${clock[@]}" "$program" --profile "$profile" "${arguments[@]}" \
        >"$out/game-$runs.stdout" 2>"$out/game-$runs.stderr" &
    game=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" --name '^Kestova$' | head -1) ||
        fail "no window appeared"
    say "started: window $window"
}

# Waits for the game to end by itself and checks that it ended cleanly. The game writes its errors, and only them, to
# the standard error, and so do the sanitizers.
ended() {
    local status=0
    for _ in $(seq 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game" 2>/dev/null && fail "the game is still running 20 s after the close"
    wait "$game" || status=$?
    game='' window=''
    cp "$profile/kestova.log" "$out/game-$runs.log"
    [ "$status" = 0 ] || fail "the game exited with status $status"
    if [ -s "$out/game-$runs.stderr" ]; then
        cat "$out/game-$runs.stderr" >&2
        fail "the game reported errors"
    fi
    say "ended cleanly"
}

# The window manager's close, as from the title bar.
close() {
    say "closing the window"
    wmctrl -i -c "$window"
    ended
}

size() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
look() { import -window "$window" "$capture" 2>/dev/null || fail "the window cannot be captured"; }
shot() {
    look
    stage=$((stage + 1))
    cp "$capture" "$out/$(printf %02d "$stage")-$1.png"
}
point() {
    size
    px=$(awk -v f="$1" -v s="$WIDTH" 'BEGIN { printf "%d", f * s }')
    py=$(awk -v f="$2" -v s="$HEIGHT" 'BEGIN { printf "%d", f * s }')
}
click() {
    point "$1" "$2"
    xdotool mousemove --window "$window" "$px" "$py" click 1
    sleep "${3:-0.6}"
}

# "FX,FY=R,G,B": the colour of the last capture there is within 40 of that on each channel.
probe() {
    local where=${1%=*} want=${1#*=} got
    point "${where%,*}" "${where#*,}"
    got=$(convert "$capture" -crop "1x1+$px+$py" -depth 8 txt:- | sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p')
    awk -v a="$got" -v b="$want" 'BEGIN { split(a, x, ","); split(b, y, ",");
        for (i = 1; i <= 3; ++i) if ((x[i] - y[i]) ^ 2 > 1600) exit 1 }'
}
seen() {
    local p
    for p in "$@"; do probe "$p" || return 1; done
}
# wait_for NAME SECONDS PROBE...: until the window shows them all, then a screenshot NAME.
wait_for() {
    local name=$1 seconds=$2
    shift 2
    local until=$((SECONDS + seconds))
    while :; do
        look
        if seen "$@"; then
            sleep 0.5
            shot "$name"
            return
        fi
        [ "$SECONDS" -lt "$until" ] || fail "no $name after $seconds s"
        sleep 0.3
    done
}

# What each screen shows at 16:9, from the layouts.
language=(0.5,0.758=250,190,60 0.5,0.03=25,40,90)
login=(0.53,0.477=250,190,60 0.53,0.6=55,130,210)
naming=(0.597,0.715=250,190,60 0.403,0.715=70,100,180 0.6,0.44=10,20,50)
pieces=(0.5,0.81=250,190,60 0.375,0.6=30,150,110)
lesson_offer=(0.41,0.628=79,104,178 0.5,0.417=40,62,133)
menu=(0.135,0.66=23,127,89 0.18,0.715=247,188,55 0.36,0.66=195,92,36)
punch_card=(0.31,0.181=191,42,73 0.5,0.72=29,45,101 0.035,0.5=9,16,39)
lobby=(0.075,0.296=230,70,95 0.3,0.06=15,25,60)
boost=(0.66,0.712=250,190,60 0.864,0.156=220,60,70)
queue=(0.545,0.778=70,100,180 0.19,0.25=40,60,130)
# Play, grey or yellow once there is a move to play, stands beside Hint and Sort on my turn; on another's it is gone
# and the two keep their places.
my_turn=(0.9008,0.604=113,139,118)
playable=(0.9008,0.604=250,204,86)
their_turn=(0.7687,0.604=73,169,225 0.6539,0.604=94,117,187 0.9008,0.604=18,91,60)
# A result: its pink title band, Replay in gold, and Exit in blue, where the table shows the cards of the hand (a pink
# avatar at the top seat and the tray's rim can pass for the other two).
result=(0.5,0.042=222,70,95 0.82,0.91=250,190,60 0.63,0.93=66,91,168)
# A match that cannot be played again at once (a weekday attempt's) ends on a result with Exit alone, where Replay
# would be.
exit_result=(0.5,0.028=231,78,101 0.8906,0.9028=102,125,193 0.82,0.91=93,116,187)
# After a match with a boss, its hit points come over the result, and then the player's place on the boss's board.
# The hit points' bar, red from its left end as far as the boss has points left, stands higher when the card shows
# the seat's chip boost below it.
boss_outro=(0.25,0.5=35,56,121 0.75,0.5=35,56,121)
boss_place=(0.22,0.4=38,56,120 0.3,0.56=20,31,72 0.7,0.56=20,31,72)
boss_hit_points() {
    seen "${boss_outro[@]}" &&
        { seen 0.36,0.61=224,36,58 0.45,0.61=224,36,58 || seen 0.36,0.65=224,36,58 0.45,0.65=224,36,58; }
}
# The card of a boss whose hit points are all but spent: its bar is the dark trough, with no red in it, at one of the
# heights that the rows below it give it (its reward's row puts it at 0.6, and without a row it stands at 0.678).
boss_bar_spent() {
    seen "${boss_outro[@]}" && { probe 0.45,0.6=44,12,20 || probe 0.45,0.61=44,12,20 || probe 0.45,0.65=44,12,20 ||
        probe 0.45,0.678=44,12,20; }
}
# share X0 Y0 X1 Y1 R,G,B: how many in a thousand of the last capture's points in that box are within 40 of the colour
# on each channel.
share() {
    size
    local box
    box=$(awk -v w="$WIDTH" -v h="$HEIGHT" -v a="$1" -v b="$2" -v c="$3" -v d="$4" \
        'BEGIN { printf "%dx%d+%d+%d\n", (c - a) * w, (d - b) * h, a * w, b * h }')
    convert "$capture" -crop "$box" -depth 8 txt:- | awk -F'[(,)]' -v want="$5" 'BEGIN { split(want, c, ",") }
        NR > 1 { ++all; if (($3 - c[1]) ^ 2 <= 1600 && ($4 - c[2]) ^ 2 <= 1600 && ($5 - c[3]) ^ 2 <= 1600) ++near }
        END { printf "%d\n", all ? 1000 * near / all : 0 }'
}
# A fallen boss: its medal stamped "defeated" in pink across the middle of the card, its bar empty, and its reward's
# row below the bar with the gem of the reward.
boss_fallen() {
    boss_bar_spent && [ "$(share 0.41 0.35 0.59 0.48 250,88,108)" -gt 80 ] &&
        [ "$(share 0.46 0.71 0.51 0.77 100,200,240)" -gt 20 ]
}
# A private room's round ends on its own result, with the room's results and Exit where Replay would be.
room_result=(0.5,0.028=231,78,101 0.7008,0.9028=82,176,229 0.8906,0.9028=102,125,193)
# The cards that come over a result and go on a tap, the level-up and the rank's: blue at their sides, and their title
# ("LEVEL UP!", "RANK UP") in gold across their top, whose letters a single point may miss at some sizes. A tap at 0.62
# is on either card.
level_up=(0.3125,0.417=39,61,130 0.6875,0.417=39,61,130)
level_up_seen() { seen "${level_up[@]}" && [ "$(share 0.38 0.22 0.62 0.33 252,210,80)" -gt 40 ]; }
autoplay=(0.677,0.583=249,200,77 0.617,0.618=243,172,35 0.734,0.618=243,172,35 0.238,0.528=42,62,130 0.758,0.528=42,62,130 0.5,0.681=27,41,92)
out_dialog=(0.33,0.697=65,90,166 0.52,0.697=247,186,52 0.5,0.167=10,35,38)
joker_prompt=(0.0195,0.5=7,27,32 0.9805,0.5=7,27,32 0.5,0.014=8,29,33)

at_table() { look && { seen "${my_turn[@]}" || seen "${playable[@]}" || seen "${their_turn[@]}"; }; }

# A point in a row that the pointing hand offers the move to, to the left of the hand, if one is shown.
offered_row() {
    size
    local left=$((WIDTH * 14 / 100)) top=$((HEIGHT * 12 / 100)) least=$((WIDTH * HEIGHT / 2500))
    local across=$((WIDTH * 74 / 100))
    convert "$capture" -crop "${across}x$((HEIGHT * 54 / 100))+$left+$top" +repage -fuzz 5% \
        -fill '#FF00FF' -opaque '#FFCA28' -fuzz 0 -fill black +opaque '#FF00FF' \
        -define connected-components:verbose=true -define connected-components:area-threshold=30 \
        -connected-components 8 null: |
        awk -v l="$left" -v t="$top" -v least="$least" -v w="$WIDTH" -v h="$HEIGHT" -v across="$across" '
            $NF == "srgb(255,0,255)" && $(NF - 1) >= least {
                split($2, b, /[x+]/)
                # The Play button reaches into the right edge of the rows, the hand beside a row never does.
                if (b[3] + b[1] >= across - 2) next
                printf "%.4f %.4f\n", (l + b[3] - b[1]) / w, (t + b[4] + b[2] / 10) / h
                exit
            }'
}

# The first choice of the joker prompt: the first card along its middle.
first_choice() {
    size
    convert "$capture" -crop "${WIDTH}x1+0+$((HEIGHT / 2))" -depth 8 txt:- |
        awk -v w="$WIDTH" -F'[:(,)]' 'NR > 1 && $4 > 220 && $5 > 220 && $6 > 220 { printf "%.4f\n", ($1 + 20) / w; exit }'
}

# Plays my turns with Hint and Play until the result, running `resize` once after three moves or a minute if asked.
play() {
    local resize=${1:-} moves=0 until=$((SECONDS + 900)) resize_at=$((SECONDS + 60)) x y
    while [ "$SECONDS" -lt "$until" ]; do
        if [ -n "$resize" ] && { [ "$moves" -ge 3 ] || [ "$SECONDS" -ge "$resize_at" ]; }; then
            sleep 1.5
            "$resize"
            resize=''
        fi
        look
        if seen "${result[@]}" || seen "${room_result[@]}" || seen "${exit_result[@]}" ||
            boss_hit_points || boss_bar_spent; then
            say "the result after $moves moves"
            return
        elif seen "${out_dialog[@]}"; then
            say "out: watching"
            shot out
            click 0.33 0.697
        elif level_up_seen; then
            shot level_up
            click 0.5 0.62 1
        elif seen "${autoplay[@]}"; then
            say "autoplay: back"
            click 0.677 0.6
        elif seen "${joker_prompt[@]}" && x=$(first_choice) && [ -n "$x" ]; then
            say "joker prompt: the first choice"
            click "$x" 0.5
        elif seen "${my_turn[@]}" || seen "${playable[@]}"; then
            click 0.75 0.62 0.4
            look
            if seen "${playable[@]}"; then
                [ "$moves" = 0 ] && shot hint
                click 0.9008 0.62 0.8
                look
                if read -r x y < <(offered_row) && [ -n "$x" ]; then
                    shot rows_offered
                    say "a row is offered: $x $y"
                    click "$x" "$y" 1
                    look
                    offered_row | grep -q . && fail "the offered row did not take the tap"
                elif seen "${playable[@]}"; then
                    shot not_played
                fi
                moves=$((moves + 1))
                sleep 1.2
            fi
        fi
        sleep 0.4
    done
    fail "the match did not end in 15 minutes"
}

# Larger at the same shape, where play goes on; at another shape, and smaller. Each is drawn whole at its new size.
resize_mid_match() {
    shot before_resize
    local to
    for to in 1600x900 1024x768 960x540; do
        xdotool windowsize "$window" "${to%x*}" "${to#*x}"
        sleep 1.5
        shot "resized_$to"
        [ "$(identify -format %wx%h "$capture")" = "$to" ] || fail "the window is not $to after the resize"
        [ "$(convert "$capture" -crop 50%x50%+0+0 +repage -format %k info:)" -gt 100 ] ||
            fail "the window is not drawn over its new size"
        [ "$(convert "$capture" -gravity southeast -crop 50%x50%+0+0 +repage -format %k info:)" -gt 100 ] ||
            fail "the window is not drawn over its new size"
    done
}

to_table() {
    wait_for lobby 20 "${lobby[@]}"
    click 0.135 0.52 1
    wait_for boost 20 "${boost[@]}"
    click 0.553 0.53
    click 0.72 0.712
    wait_for queue 10 "${queue[@]}"
    local until=$((SECONDS + 60))
    # A hand without a run is out at once, and says so.
    until at_table || seen "${out_dialog[@]}"; do
        [ "$SECONDS" -lt "$until" ] || fail "no table after a minute"
        sleep 0.5
    done
    sleep 1
    shot table
}

# After a close in the middle of a match, the next start goes back to the table, never to the menu first.
back_at_table() {
    local until=$((SECONDS + 90))
    until look && { at_table || seen "${out_dialog[@]}" || seen "${autoplay[@]}" || seen "${result[@]}"; }; do
        seen "${menu[@]}" && fail "the menu came instead of the match that was left"
        [ "$SECONDS" -lt "$until" ] || fail "no table after a start that had a match to take up"
        sleep 0.5
    done
    sleep 1
    shot "$1"
}

# The result, past a level-up that may come over it.
await_result() {
    local until=$((SECONDS + $2))
    while :; do
        look
        if seen "${result[@]}"; then
            sleep 0.5
            shot "$1"
            return
        elif level_up_seen; then
            click 0.5 0.62 1
        elif seen "${menu[@]}"; then
            fail "the menu came instead of the result"
        fi
        [ "$SECONDS" -lt "$until" ] || fail "no result after $2 s"
        sleep 0.3
    done
}

# The first run up to the offer of the lessons, which first_run turns down.
to_lesson_offer() {
    wait_for language 30 "${language[@]}"
    click 0.5 0.758
    wait_for login 30 "${login[@]}"
    click 0.7 0.477
    wait_for name 30 "${naming[@]}"
    click 0.47 0.467 0.3
    xdotool type --delay 60 "Mei Lin"
    sleep 0.5
    shot name_typed
    click 0.597 0.715
    wait_for cards_or_tiles 30 "${pieces[@]}"
    click 0.5 0.81
}

first_run() {
    to_lesson_offer
    wait_for lesson_offer 60 "${lesson_offer[@]}"
    click 0.41 0.639
    # The day's login gifts come by themselves over the menu; a click beside the card puts them off.
    wait_for login_gifts 60 "${punch_card[@]}"
    click 0.035 0.5
    wait_for menu 60 "${menu[@]}"
}

