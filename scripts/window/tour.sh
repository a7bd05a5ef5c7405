# The new player's tour of try-window: the lessons, every button of the main menu and back from what it opens, and the
# things a player does there (a purchase, the claims, a code, the events, a private room with bots). Sourced after
# common.sh. The points are fractions of a 16:9 window, read from the layouts; the lessons' cards are those of their
# fixed deal, in the places the hand gives them.

key() {
    xdotool key --window "$window" "$1"
    sleep "${2:-0.8}"
}

# A checksum of the last capture inside a box of fractions X0 Y0 X1 Y1: a tap that changes what is there changes it.
region() {
    size
    awk -v w="$WIDTH" -v h="$HEIGHT" -v a="$1" -v b="$2" -v c="$3" -v d="$4" \
        'BEGIN { printf "%dx%d+%d+%d\n", (c - a) * w, (d - b) * h, a * w, b * h }' |
        xargs -I{} convert "$capture" -crop {} +repage -format %# info:
}

# until_changed SECONDS X0 Y0 X1 Y1 SUM: until that box no longer shows what SUM was taken of.
until_changed() {
    local until=$((SECONDS + $1))
    while look && [ "$(region "$2" "$3" "$4" "$5")" = "$6" ]; do
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.3
    done
}

# The balances in the header: a claim or a purchase changes them.
balances() { look && region 0.27 0.03 0.77 0.1; }
credited() {
    local before=$1 what=$2
    until_changed 10 0.27 0.03 0.77 0.1 "$before" || fail "$what changed no balance in the header"
    sleep 1.5
    shot "$what"
}

# What the lessons show, from their layouts.
lesson_dialog=(0.5,0.556=252,251,249 0.3906,0.4167=34,135,97)
lesson_tip=(0.5,0.618=31,48,99 0.3906,0.4167=34,135,97)
lesson_play=(0.8594,0.7361=250,204,86)
lesson_jokers=(0.5922,0.5=248,245,239 0.0234,0.5=7,19,31)
lesson_advanced=(0.5781,0.7361=92,116,187 0.8672,0.0556=89,112,184)

# Waits for the next of Joker's words, shown once what was in their place has changed.
lesson_words() {
    local name=$1 before until=$((SECONDS + 40))
    before=$(look && region 0.3 0.52 0.77 0.7)
    while :; do
        look
        if seen "${lesson_dialog[@]}" && [ "$(region 0.3 0.52 0.77 0.7)" != "$before" ]; then
            sleep 1
            shot "$name"
            return
        fi
        [ "$SECONDS" -lt "$until" ] || fail "Joker said nothing new for $name in 40 s"
        sleep 0.3
    done
}
# Joker's words that a tap anywhere moves on.
lesson_tap() {
    local n
    for n in "$@"; do
        lesson_words "lesson_$n"
        click 0.5 0.45 0.3
    done
}
# The cards of the hand at these fractions across, then Play once it lights up.
lesson_meld() {
    local name=$1 x
    shift
    wait_for "$name" 40 "${lesson_tip[@]}"
    for x in "$@"; do click "$x" 0.875 0.5; done
    wait_for "${name}_chosen" 10 "${lesson_play[@]}"
    click 0.9008 0.757 1
}

# The first lesson from the offer at the end of the first run to its win; the second one is skipped from its first
# words, as a player may.
lessons() {
    wait_for lesson_offer 60 "${lesson_offer[@]}"
    click 0.589 0.641
    lesson_tap welcome hand first_move
    lesson_meld lesson_run 0.3516 0.3922 0.4336
    lesson_tap played out trainers watch
    lesson_meld lesson_set 0.2289 0.2695 0.3102
    lesson_tap layoff
    lesson_words lesson_layoff_card
    click 0.1883 0.875 1
    lesson_words lesson_row
    click 0.682 0.39 1
    lesson_tap fold joker
    lesson_words lesson_joker_run
    click 0.107 0.875 0.5
    click 0.1477 0.875 0.5
    click 0.1883 0.875 0.5
    wait_for lesson_joker_run_chosen 10 "${lesson_play[@]}"
    click 0.9008 0.757 1
    wait_for lesson_joker_choice 20 "${lesson_jokers[@]}"
    click 0.5922 0.5 1
    lesson_tap won
    wait_for lesson_advanced 60 "${lesson_advanced[@]}"
    click 0.9164 0.0736
}

# The day's login gift, come by itself over the menu: claimed by a tap on the card, then put off beside it.
claim_login_gift() {
    wait_for login_gifts 60 "${punch_card[@]}"
    local before
    before=$(balances)
    click 0.5 0.5
    credited "$before" login_gift_claimed
    click 0.035 0.5
    wait_for menu 60 "${menu[@]}"
}

# visit NAME X Y CLOSE_X CLOSE_Y: opens what a button of the menu leads to, closes it by its own button, opens it
# again and closes it by Escape. Either way the menu comes back: with its row of modes at its start, or with
# visit_scrolled set, wherever the row was.
visit() {
    local name=$1 frame=("${menu[@]}")
    [ -n "${visit_scrolled:-}" ] && frame=("${menu_frame[@]}")
    click "$2" "$3" 1.5
    look
    seen "${frame[@]}" && fail "$name opened nothing over the menu"
    shot "$name"
    click "$4" "$5" 1
    wait_for "${name}_closed" 20 "${frame[@]}"
    click "$2" "$3" 1.5
    look
    seen "${frame[@]}" && fail "$name opened nothing the second time"
    key Escape 1
    wait_for "${name}_escaped" 20 "${frame[@]}"
}

# Every button of the header, the footer, the side and the menu itself, with the button that closes what it opens.
menu_tour() {
    visit profile 0.133 0.071 0.949 0.072
    visit shop_chips 0.372 0.07 0.046 0.199
    visit shop_gems 0.552 0.07 0.046 0.199
    visit news 0.835 0.069 0.834 0.121
    visit mailbox 0.896 0.069 0.046 0.199
    visit settings 0.956 0.069 0.046 0.06
    visit shop 0.39 0.941 0.046 0.199
    visit leaderboard 0.594 0.941 0.046 0.06
    visit login_gifts 0.064 0.216 0.035 0.5
    visit quests 0.064 0.405 0.046 0.199
    visit daily_gift 0.064 0.594 0.046 0.199
    visit leaderboard_side 0.064 0.783 0.046 0.06
    visit lobbies_4p 0.219 0.5 0.046 0.06
    visit lobbies_3p 0.419 0.5 0.046 0.06
    visit tournament 0.619 0.5 0.046 0.06
    if find_row_card "${weekday_card[@]}"; then
        visit_scrolled=1 visit weekday "$card_x" 0.5 0.046 0.06
    else
        say "no weekday championship today: its card not visited"
    fi
    scroll_row 0
    visit private_room 0.881 0.5 0.046 0.06
    visit year_in_review 0.104 0.931 0.949 0.082
}

# The height of the first green button in a column of the last capture, as a fraction, below the fraction FROM. The
# whole column is read, so that the pipe is never cut under pipefail.
green_in_column() {
    size
    convert "$capture" -crop "1x$HEIGHT+$(awk -v f="$1" -v w="$WIDTH" 'BEGIN { printf "%d", f * w }')+0" -depth 8 txt:- |
        awk -F'[:(,)]' -v h="$HEIGHT" -v from="$2" \
            '!found && NR > 1 && $2 / h > from && $4 < 90 && $5 > 150 && $6 < 130 { found = 1; printf "%.4f\n", ($2 + 8) / h }'
}

# Claims the first row of a list whose Collect button stands in the column X, below FROM. A reward of chips or gems
# shows in the header; another (an avatar frame) in the row, which turns to the next tier or to a stamp.
claim_row() {
    local what=$1 x=$2 from=$3 shown_in=${4:-header} y before
    look
    y=$(green_in_column "$x" "$from")
    [ -n "$y" ] || fail "$what: nothing to collect"
    if [ "$shown_in" = header ]; then
        before=$(balances)
        click "$x" "$y" 1
        credited "$before" "$what"
        return
    fi
    before=$(region 0.1 "$(awk -v y="$y" 'BEGIN { print y - 0.04 }')" 0.95 "$(awk -v y="$y" 'BEGIN { print y + 0.04 }')")
    click "$x" "$y" 1
    until_changed 10 0.1 "$(awk -v y="$y" 'BEGIN { print y - 0.04 }')" 0.95 "$(awk -v y="$y" 'BEGIN { print y + 0.04 }')" \
        "$before" || fail "$what: the row did not change"
    sleep 1.5
    shot "$what"
}

# A purchase in the shop, through the store's sheet; the mystery gift of an ad; a code.
shop_errands() {
    click 0.39 0.941 2
    shot shop_bundles
    click 0.2266 0.5444 1.5
    shot shop_starter_pack
    click 0.5 0.725 1.5
    shot purchase_sheet
    local before
    before=$(balances)
    click 0.597 0.758 3
    shot purchase_summary
    click 0.5 0.703 1
    credited "$before" purchased
    click 0.8602 0.1986 2
    shot shop_limited
    click 0.2266 0.4347 1.5
    shot mystery_gift
    click 0.5 0.75 1.5
    shot ad_consent
    before=$(balances)
    click 0.597 0.722 12
    shot ad_watched
    look
    seen 0.5,0.703=77,38,0 || click 0.957 0.076 2
    click 0.5 0.703 1
    credited "$before" ad_reward
    click 0.4992 0.4347 1.5
    click 0.5 0.6125 0.5
    xdotool type --delay 60 KESTOVA
    sleep 0.5
    shot code_typed
    before=$(balances)
    click 0.5 0.7375 2
    shot code_redeemed
    click 0.5 0.703 1
    credited "$before" code
    click 0.046 0.199 1
    wait_for menu_after_shop 20 "${menu[@]}"
}

# One mail's gift collected, then the mailbox closed.
claim_mail() {
    click 0.896 0.069 2
    shot mailbox_full
    claim_row mail_claimed 0.816 0.25
    click 0.046 0.199 1
    wait_for menu_after_mail 20 "${menu[@]}"
}

# After a match: a quest's reward and an achievement's.
claim_quests() {
    click 0.064 0.405 2
    shot quests_done
    claim_row quest_claimed 0.816 0.25
    click 0.125 0.579 2
    shot achievements
    claim_row achievement_claimed 0.816 0.25 row
    click 0.046 0.199 1
    wait_for menu_after_quests 20 "${menu[@]}"
}

# From a tap that starts a match, through a boost picker or a queue, to the table. A player out at the deal sees his
# hand greyed, and the others may play the match out before anything asks him a thing: its result counts too.
to_match() {
    local name=$1 until=$((SECONDS + 90))
    until at_table || seen "${out_dialog[@]}" || seen "${result[@]}" || seen "${room_result[@]}" ||
        seen "${exit_result[@]}"; do
        if seen "${boost[@]}"; then
            shot "${name}_boost"
            click 0.72 0.712
        fi
        [ "$SECONDS" -lt "$until" ] || fail "no table for $name after 90 s"
        sleep 0.5
    done
    sleep 1
    shot "${name}_table"
}

# From a match's result to the main menu, past what comes over it on the way.
result_to_menu() {
    local name=$1 until=$((SECONDS + 90)) escaped=$SECONDS
    # The menu's frame, for a player whose row puts another mode first.
    while look && ! seen "${menu[@]}" && ! seen "${menu_frame[@]}"; do
        if seen "${result[@]}"; then
            shot "${name}_result"
            click 0.7 0.93 2
        elif seen "${room_result[@]}" || seen "${exit_result[@]}"; then
            shot "${name}_result"
            click 0.89 0.93 2
        elif level_up_seen; then
            click 0.5 0.62 1
        elif [ $((SECONDS - escaped)) -ge 4 ]; then
            shot "${name}_after_result"
            key Escape 1
            escaped=$SECONDS
        fi
        [ "$SECONDS" -lt "$until" ] || fail "no menu 90 s after the result of $name"
        sleep 0.5
    done
    shot "${name}_menu"
}

# The tournament's Play button, yellow on its lobby.
tournament_lobby=(0.625,0.842=247,186,52 0.5,0.056=13,22,53)

# The match of the tournament whose button comes first after the lobbies, from its lobby's Play button. Events run on
# days of the week, and on a day that puts another event there, the run says so and plays none.
tournament_match() {
    click 0.619 0.5 2
    look
    if ! seen "${tournament_lobby[@]}"; then
        shot no_tournament
        say "no tournament stands first among the events today: none played"
        key Escape 1
        wait_for menu_without_tournament 20 "${menu[@]}"
        return
    fi
    shot tournament
    click 0.719 0.842 1
    to_match tournament
    play
    result_to_menu tournament
}

# A private room of three seats made by the player, two rounds (the least), the other seats taken by bots: the
# first round's result leads back to the room, where the player is ready again; the second's to the menu.
room_with_bots() {
    click 0.881 0.5 2
    shot rooms
    click 0.618 0.918 1.5
    click 0.47 0.209 0.5
    shot room_settings
    click 0.579 0.874 2
    shot room_lobby
    click 0.264 0.6 1.5
    shot room_seated
    click 0.264 0.6 1
    to_match room
    play
    wait_for room_first_result 60 "${room_result[@]}"
    click 0.89 0.93 3
    shot room_between_rounds
    seen "${menu[@]}" && fail "the menu came after the first of the room's two rounds"
    # Between rounds the seats show the totals, and Ready stands lower.
    click 0.264 0.68 1
    to_match room_second
    play
    result_to_menu room_second
}

# The weekday championship below its level: a lobby picked, the server's refusal told, and OK back to the menu.
weekday_below_level() {
    if ! find_row_card "${weekday_card[@]}"; then
        say "no weekday championship today: no attempt"
        scroll_row 0
        return
    fi
    click "$card_x" 0.5 2
    shot weekday
    click 0.339 0.56 3
    shot weekday_refused
    look
    seen "${menu[@]}" && fail "the weekday attempt below its level said nothing"
    # OK leads back to the weekday lobby, and Escape from there to the menu.
    click 0.5 0.641 1.5
    shot weekday_after_refusal
    key Escape 1
    menu_at_row_start menu_after_weekday
}

# menu_at_row_start NAME: until the menu is back with its row of modes turned back to its start, then a screenshot.
menu_at_row_start() {
    local until=$((SECONDS + 20))
    until look && seen "${menu[@]}"; do
        [ "$SECONDS" -lt "$until" ] || fail "no $1 after 20 s"
        scroll_row 0
    done
    shot "$1"
}

# The cards of the menu's row of modes and events along a line across it, as "CENTRE WIDTH OPEN" in fractions, from
# the side buttons to the private room: a card is lighter than the backdrop, and a locked one is grey.
cards_in_row() {
    size
    convert "$capture" -crop "${WIDTH}x1+0+$((HEIGHT * 27 / 100))" -depth 8 txt:- |
        awk -F'[:(,)]' -v w="$WIDTH" '
            function flush() {
                if (run >= 0.08 * w) printf "%.4f %.4f %d\n", (start + run / 2) / w, run / w, (colour / run > 70)
                run = 0; colour = 0
            }
            NR > 1 && $1 >= 0.12 * w && $1 < 0.78 * w {
                r = $4; g = $5; b = $6
                hi = r > g ? (r > b ? r : b) : (g > b ? g : b); lo = r < g ? (r < b ? r : b) : (g < b ? g : b)
                if ((r + g + b) / 3 > 85) { if (!run) start = $1; ++run; colour += hi - lo } else flush()
            }
            END { flush() }'
}

# Scrolls the row of modes back to its start and then NOTCHES of the wheel on, a card a notch.
scroll_row() {
    point 0.45 0.45
    xdotool mousemove --window "$window" "$px" "$py"
    xdotool click --repeat 30 --delay 20 4
    [ "$1" -gt 0 ] && xdotool click --repeat "$1" --delay 30 5
    sleep 1.5
}

# The menu around its row of modes, whichever way the row is scrolled: the year's button, the footer, the quests.
menu_frame=(0.0547,0.9306=156,215,248 0.3281,0.9417=66,92,139 0.0641,0.3611=255,216,161)

# Cards of the row told by their icons, at the card's middle (as "Y=R,G,B" there): the weekday championship's calendar,
# red at its top and white below; the token event's golden coin.
weekday_card=(0.275=244,67,54 0.35=250,250,250)
token_card=(0.30=246,207,60 0.35=242,188,26)

# find_row_card PROBE...: scrolls the row of modes a card at a time until one of its whole cards shows the colours
# there, and sets card_x to its middle; fails when none does.
find_row_card() {
    local notches centre width probe found
    for notches in 0 1 2 3 4 5 6 7 8 9 10; do
        scroll_row "$notches"
        look
        while read -r centre width _; do
            awk -v w="$width" 'BEGIN { exit !(w > 0.17) }' || continue
            found=1
            for probe in "$@"; do probe "$centre,$probe" || found=''; done
            if [ -n "$found" ]; then
                card_x=$centre
                return 0
            fi
        done < <(cards_in_row)
    done
    return 1
}

# Every open card of the row, those that the private room covers included, opened once and closed by Escape; a
# locked one (an event of another day) is only seen.
event_row_tour() {
    local notches centre width open seen_cards='' card
    # Three whole cards show at a time, and a notch moves the row by one.
    for notches in 0 3 6 9 12; do
        scroll_row "$notches"
        look
        shot "row_$notches"
        while read -r centre width open; do
            # Only a card shown whole, and each once: told by its top half, above the row's arrows, which stand over
            # the cards at either end.
            [ "$open" = 1 ] && awk -v w="$width" 'BEGIN { exit !(w > 0.17) }' || continue
            card=$(region "$(awk -v c="$centre" 'BEGIN { print c - 0.08 }')" 0.22 \
                "$(awk -v c="$centre" 'BEGIN { print c + 0.08 }')" 0.45)
            case " $seen_cards " in *" $card "*) continue ;; esac
            seen_cards="$seen_cards $card"
            click "$centre" 0.5 2
            look
            seen "${menu_frame[@]}" && fail "the row's card at $centre (after $notches notches) opened nothing"
            shot "row_${notches}_card_$centre"
            key Escape 1
            wait_for "row_${notches}_card_${centre}_escaped" 20 "${menu_frame[@]}"
            scroll_row "$notches"
            look
        done < <(look && cards_in_row)
    done
    # The menu's colours are those of the row at its start.
    scroll_row 0
}

# The menu as a returning player meets it, whichever of its modes the row puts first, past the offers that come by
# themselves over it, which Escape puts off.
returning_menu() {
    local name=$1 until=$((SECONDS + 60))
    # An offer may come a moment after the menu, more so in a slower build: the menu counts once it stays.
    while ! { look && seen "${menu_frame[@]}" && sleep 3 && look && seen "${menu_frame[@]}"; }; do
        [ "$SECONDS" -lt "$until" ] || fail "no menu for $name after 60 s"
        seen "${menu_frame[@]}" || key Escape 1.5
    done
    shot "$name"
}

# The four-seat lobbies from the menu: the green card of the row, first or second.
open_lobbies_4p() {
    look
    if probe 0.135,0.66=23,127,89; then click 0.219 0.5 1.5; else click 0.419 0.5 1.5; fi
}

# events_server: kestova-server on the clock of the stage, on its data folder, at $url.
events_server() {
    env "${clock[@]}" "$server_program" --port 0 --data "$data" >"$out/events-server.stdout" \
        2>>"$out/events-server.stderr" &
    server=$!
    url=''
    for _ in $(seq 100); do
        url=$(sed -n 's/^listening on //p' "$out/events-server.stdout")
        [ -n "$url" ] && break
        sleep 0.1
    done
    [ -n "$url" ] || fail "kestova-server did not listen"
}
stop_server() {
    kill "$server"
    wait "$server" 2>/dev/null || true
    server=''
    if [ -s "$out/events-server.stderr" ]; then
        cat "$out/events-server.stderr" >&2
        fail "kestova-server reported errors"
    fi
}

# The boss battle, the token event and the weekday championship, as a returning player meets them. They run on days of
# the week, and all three on a Thursday, so the game and kestova-server run on a clock moved on to the next Thursday
# at noon (libfaketime, which leaves the monotonic clock alone). The player is made by a first run against the
# server; then, with the server stopped, its saved account is given what a returning player has earned: level 5 for
# the weekday championship, the chips that the token event asks, and a full boss gauge, which brings the boss to the
# next table of an ordinary lobby.
returning_events() {
    local library target account
    library=$(ls /usr/lib/*/faketime/libfaketimeMT.so.1 2>/dev/null | head -1)
    [ -n "$library" ] || fail "there is no libfaketime (scripts/setup window installs it)"
    target=$(date -u -d "next thursday 12:00" +%s)
    clock=(LD_PRELOAD="$library" FAKETIME="+$((target - $(date -u +%s)))" FAKETIME_DONT_FAKE_MONOTONIC=1
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
    say "a returning player on $(env "${clock[@]}" date -u '+%A %F %R'): the boss, the weekday championship, the tokens"
    data=$work/events-server
    profile=$work/returning
    mkdir -p "$data"
    events_server
    local plain=("${arguments[@]}")
    arguments=(--server "$url" "${plain[@]}")
    start
    first_run
    close
    stop_server
    account=$(ls "$data"/accounts/*.json)
    [ "$(echo "$account" | wc -l)" = 1 ] || fail "the first run made no one account: $account"
    # Late in the week the boss has one hit point left of the first level's 5,000: the chips it loses at the next
    # table beat it.
    jq '.player.playerLevel = 5 | .player.playerChips = 200000 | .player.playerHighestChips = 200000 |
        .player.playerBossSpawnGauge = 100 | .player.playerBossHP = 1' "$account" >"$account.edited"
    mv "$account.edited" "$account"

    events_server
    arguments=(--server "$url" "${plain[@]}")
    start
    returning_menu returning_menu
    boss_match
    weekday_attempt
    token_match
    close
    stop_server
    clock=()
    arguments=("${plain[@]}")
}

# The header's gems, which the first boss's reward adds to and an ordinary match leaves alone.
gems() { look && region 0.515 0.04 0.59 0.1; }

# Sets level to the boss's level in the saved account once the account shows the boss match settled: a boss match
# empties the gauge, whatever its outcome, and the server saves it before it sends the match's end.
boss_settled() {
    local until=$((SECONDS + 20)) gauge
    while gauge=$(jq '.player.playerBossSpawnGauge' "$account") && [ "$gauge" != 0 ]; do
        [ "$SECONDS" -lt "$until" ] || fail "the boss match left the gauge at $gauge in the saved account"
        sleep 0.5
    done
    level=$(jq '.player.playerBossLevel' "$account")
}

# How many boss matches the run plays at the most. The boss plays as the bots do: in matches of four seats that play
# alike it loses no chips a little more than half of the time, its total then at most the mean of the others', or it
# is out before its first meld, which pays nothing; against a player who plays by the hints it has stood more often,
# in about two matches of three. The server is started again for each match, on a seed of its own, so the matches are
# independent, and even at three in four, twenty-five of them all leave the boss standing less than once in a thousand
# runs.
boss_tries=25

# An ordinary four-seat match with the boss in a seat, played out. The boss has a hit point left, so unless it loses no
# chips in the match it falls: its card shows the bar emptied, the stamp across its medal and its reward, then the
# player's place on its board comes, and back on the menu the reward is in the header's gems. A boss that loses nothing
# stands, and its card never shows it fallen; the player then fills the gauge again (the server stopped, as before) and
# meets it at another table.
boss_match() {
    local tries before level until
    for tries in $(seq "$boss_tries"); do
        before=$(gems)
        open_lobbies_4p
        to_table
        look
        # The boss takes the first seat after the player's, and shows its hit points under its name: a bar red as far
        # as it has any, its dark trough beyond.
        seen 0.06,0.451=237,115,125 0.13,0.451=237,115,125 || seen 0.06,0.451=37,14,15 0.13,0.451=37,14,15 ||
            fail "no boss at the table of a full gauge"
        shot boss_table
        play
        until=$((SECONDS + 30))
        until look && boss_bar_spent; do
            [ "$SECONDS" -lt "$until" ] || fail "no boss's hit points after its match"
            sleep 0.3
        done
        shot boss_hit_points
        boss_settled
        case $level in
        2)
            # The hit points roll down, and the stamp and the reward come after the winnings and the boost.
            until=$((SECONDS + 40))
            until look && boss_fallen; do
                [ "$SECONDS" -lt "$until" ] || fail "the boss fell on the server, but its card does not show it"
                sleep 0.3
            done
            sleep 0.5
            shot boss_fallen
            ;;
        1)
            # Its card rolls its hit points and offers the tap on; the stamp would come within that time.
            until=$((SECONDS + 12))
            while [ "$SECONDS" -lt "$until" ]; do
                look && boss_fallen && fail "the boss stands on the server (level 1), but its card shows it fallen"
                sleep 0.5
            done
            say "the boss lost no chips in match $tries and stands: another boss match"
            shot boss_stands
            ;;
        *) fail "the boss match left the boss at level $level on the server" ;;
        esac
        click 0.5 0.81 2
        # The place comes when the match did the boss some damage.
        until=$((SECONDS + 30))
        until look && seen "${result[@]}"; do
            if seen "${boss_place[@]}"; then
                sleep 0.5
                shot boss_place
                click 0.5 0.81 2
            fi
            [ "$SECONDS" -lt "$until" ] || fail "neither the boss's board nor the result after the boss's hit points"
            sleep 0.3
        done
        result_to_menu boss
        returning_menu boss_menu
        if [ "$level" = 2 ]; then
            [ "$(gems)" != "$before" ] || fail "the fallen boss's reward is not in the header's gems"
            shot boss_reward_in_header
            return
        fi
        close
        stop_server
        jq '.player.playerBossSpawnGauge = 100' "$account" >"$account.edited"
        mv "$account.edited" "$account"
        events_server
        arguments=(--server "$url" "${plain[@]}")
        start
        returning_menu "returning_menu_$tries"
    done
    fail "the boss lost no chips in $tries matches in a row"
}

# A weekday attempt of four seats, free the first time in a day: played out, its score shows on the event's page.
weekday_attempt() {
    find_row_card "${weekday_card[@]}" || fail "no weekday championship's card on a Thursday"
    click "$card_x" 0.5 2
    look
    seen "${menu_frame[@]}" && fail "the weekday championship's card opened nothing"
    shot weekday_page
    local best
    best=$(region 0.26 0.55 0.42 0.62)
    click 0.339 0.706 2
    to_match weekday
    play
    result_to_menu weekday
    returning_menu weekday_menu
    find_row_card "${weekday_card[@]}" || fail "the weekday championship's card went after its attempt"
    click "$card_x" 0.5 2
    look
    [ "$(region 0.26 0.55 0.42 0.62)" != "$best" ] || fail "the weekday attempt's score is not on its page"
    shot weekday_scored
    key Escape 1
    returning_menu weekday_closed
    scroll_row 0
}

# The token event's page: its lobbies' yellow buttons below its podium.
token_page=(0.13,0.82=249,200,76 0.302,0.82=249,200,76 0.5,0.06=13,22,54 0.77,0.5=35,52,111)

# The token event's card, found along the row: its page, or for a player without a token the offer of some.
open_token_event() {
    find_row_card "${token_card[@]}" || fail "no token event's card on a Thursday"
    click "$card_x" 0.5 2
    look
    seen "${menu_frame[@]}" && fail "the token event's card opened nothing"
    return 0
}

# The token event: three tokens bought for chips from the offer that its card makes, an attempt of four seats played
# out, and on the event's page the token it spent, or the win it counted.
token_match() {
    open_token_event
    shot token_offer
    click 0.589 0.639 1
    wait_for token_page 20 "${token_page[@]}"
    # Three tokens, where none were.
    seen 0.342,0.265=235,202,92 || fail "the tokens bought are not on the event's page"
    local tokens
    tokens="$(region 0.2 0.22 0.37 0.31) $(region 0.6 0.36 0.94 0.47)"
    click 0.302 0.835 2
    to_match token
    play
    result_to_menu token
    returning_menu token_menu
    open_token_event
    wait_for token_after 20 "${token_page[@]}"
    # A loss spends the token; a win gives it back, or more, and counts on the board.
    [ "$(region 0.2 0.22 0.37 0.31) $(region 0.6 0.36 0.94 0.47)" != "$tokens" ] ||
        fail "the token attempt changed neither the tokens nor the wins on the event's page"
    key Escape 1
    returning_menu token_closed
}
