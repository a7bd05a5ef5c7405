// Two game clients at one table of kestova-server: both queue for the first three-seat lobby, a bot takes the third
// seat, both play the match by taps, and both must have seen the same end: the same announcement, the same cards left,
// and results with the same points, places and chips for every seat. Back on the main menu, each shows the balance
// that the server saved for it, which its own result column led to.
//
//     node table_for_two.js path/to/kestova-server path/to/kestova-drive
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, runDrive, runTest } = require('./server_program');

const [program, drive] = process.argv.slice(2);
const steps = path.join(__dirname, 'table_for_two.steps');

// Runs one client to the end of its script and answers what it printed.
function play(address, profile, seed) {
  return runDrive(drive, ['--server', address, '--profile', profile, '--seed', String(seed), '--out', profile, steps]);
}

// A printed tree: one node a line, indented by depth, with its text in quotes.
function parseTree(text) {
  return text
    .split('\n')
    .filter((line) => line.trim())
    .map((line) => {
      const depth = line.length - line.trimStart().length;
      const name = line.trim().replace(/ \(.*$/, '');
      const quoted = /"(.*)"$/.exec(line);
      return { depth, name, text: quoted ? quoted[1] : undefined };
    });
}

// The nodes under the first node of that name.
function under(nodes, name) {
  const start = nodes.findIndex((node) => node.name === name);
  if (start < 0) return [];
  const end = nodes.findIndex((node, i) => i > start && node.depth <= nodes[start].depth);
  return nodes.slice(start + 1, end < 0 ? nodes.length : end);
}

const textOf = (nodes, name) => nodes.find((node) => node.name === name)?.text;

// What a client saw at the end: who went out or that nobody could move, and the cards that each seat kept, by its
// name. Which seats carry a stamp is left out: a seat's own badge shows none, and the last seats out may get theirs
// after the announcement.
function describeEnd(nodes) {
  const seats = {};
  const badges = under(nodes, '[Player Badges Group]');
  for (const badge of badges.filter((node) => /^\[Player Badge P\d\]$/.test(node.name))) {
    const inside = under(badges, badge.name);
    seats[textOf(inside, '[Player Name]')] = {
      cardsLeft: textOf(inside, '[Card Left]'),
    };
  }
  const own = textOf(under(nodes, 'Main Menu Header Screen'), '[Player Name]');
  const gameEnd = under(nodes, 'Game End Screen');
  let winner = null;
  if (gameEnd.some((node) => node.name === '[You Game]')) winner = 'me';
  if (gameEnd.some((node) => node.name === '[They Game]')) winner = textOf(gameEnd, '[Player Name]');
  const folded = nodes.some((node) => node.name === 'Dead End Screen');
  return { seats, winner, folded, own };
}

// Each column of the results by its player's name: points, place and chips won or lost, as shown.
function describeResults(nodes) {
  const results = {};
  const columns = under(nodes, '[Player Columns]');
  for (const column of columns.filter((node) => /^\[Player Column \d\]$/.test(node.name))) {
    const inside = under(columns, column.name);
    const name = textOf(inside, '[Player Name]');
    if (name === undefined) continue;
    results[name] = {
      points: textOf(inside, '[TotalLabel]'),
      place: textOf(inside, '[Match Rank Label]'),
      chips: textOf(inside, '[MatchLabel]'),
      burnt: inside.some((node) => node.name === '[Dead Sign]'),
    };
  }
  return results;
}

const number = (text) => Number(String(text).replace(/[^\d-]/g, ''));

// What both players had before the match, from either one that was scored.
function startingChips(chips, results) {
  const scored = Object.keys(chips).filter((name) => !results[name].burnt);
  return chips[scored[0]] - number(results[scored[0]].chips);
}

function savedChips(data) {
  const chips = {};
  const folder = path.join(data, 'accounts');
  for (const file of fs.readdirSync(folder).filter((name) => name.endsWith('.json'))) {
    const { player } = JSON.parse(fs.readFileSync(path.join(folder, file), 'utf8'));
    chips[player.playerName] = player.playerChips;
  }
  return chips;
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestova-two-'));
  const data = path.join(work, 'server');
  fs.mkdirSync(data);
  // Long enough for both clients to start and queue before a bot takes an empty seat.
  fs.writeFileSync(path.join(data, 'settings.yaml'), 'localServer:\n  fillSeconds: 40\n');
  const { server, address } = startServer(program, data, ['--seed', '7']);
  try {
    const url = await address;
    const printed = await Promise.all([1, 2].map((seed) => play(url, path.join(work, `player${seed}`), seed)));
    const seen = printed.map((text) => {
      const resultsAt = text.search(/^Match Result Screen/m);
      const menuAt = text.search(/^Main Menu Header Screen/m);
      assert(resultsAt > 0 && menuAt > resultsAt, 'a client printed no results or no main menu after the match');
      const end = describeEnd(parseTree(text.slice(0, resultsAt)));
      end.results = describeResults(parseTree(text.slice(resultsAt, menuAt)));
      const menu = parseTree(text.slice(menuAt));
      end.own = textOf(menu, '[Player Name]');
      end.chips = number(textOf(menu, '[Label]'));
      return end;
    });

    const [first, second] = seen;
    assert.notStrictEqual(first.own, second.own, 'both clients played as one player');
    for (const { own, seats } of seen) {
      assert.deepStrictEqual(Object.keys(seats).sort(), Object.keys(first.seats).sort());
      assert(own in seats, `${own} sat at another table`);
      assert.strictEqual(Object.keys(seats).length, 3);
    }
    assert.deepStrictEqual(second.seats, first.seats, 'the clients saw different hands at the end');
    assert.strictEqual(second.folded, first.folded, 'one client saw the end by folding, the other a winner');
    const winnerOf = ({ winner, own }) => (winner === 'me' ? own : winner);
    assert.strictEqual(winnerOf(second), winnerOf(first), 'the clients saw different winners');
    assert(first.folded || winnerOf(first), 'no end was announced');

    assert.strictEqual(Object.keys(first.results).length, 3, 'the results lack a seat');
    assert.deepStrictEqual(second.results, first.results, 'the clients saw different results');

    const chips = savedChips(data);
    for (const { own, chips: shown, results } of seen) {
      assert.strictEqual(shown, chips[own], `${own}'s balance`);
      // A new player starts with the same chips as any other, so the two balances differ by the two results.
      if (!results[own].burnt) assert.strictEqual(chips[own] - number(results[own].chips), startingChips(chips, results));
    }
    console.log(`both saw ${first.folded ? 'everybody folded' : winnerOf(first) + ' go out'}:`, first.results, chips);
  } finally {
    server.kill('SIGTERM');
  }
}

runTest(main);
