// Two game clients in one private room of kestova-server: one creates the room and takes a seat, the other types the
// code that the first one's lobby shows and joins; each sees the other sit down and get ready, a bot takes the third
// seat, both play the room's round by taps, and both come back to the lobby with the same seats and running totals.
//
//     node room_for_two.js path/to/kestova-server path/to/kestova-drive
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, runDrive, runTest, joinRoomSteps } = require('./server_program');

const [program, drive] = process.argv.slice(2);
const guestSteps = (code) => `# The friend: joins the room of code ${code}, gets ready, plays the round and prints the lobby.
${joinRoomSteps(code)}
wait "Private Room Lobby/[Player 2]/[Ready Btn]" 60
wait "Private Room Lobby/[Player 1]/[Player Info Container]"
tree "Private Room Lobby/[Player 1]"
tap "Private Room Lobby/[Player 2]/[Ready Btn]"
wait "Private Room Lobby/[Player 2]/[Cancel Ready Btn]"
wait "Melds Screen" 180
sleep 3
play 600
wait "Match Result Screen/[Btn Exit]" 60
tap "Match Result Screen/[Btn Exit]"
wait "Private Room Lobby/[Player 2]/[Score Container]" 60
sleep 2
tree "Private Room Lobby/[Player Container]"
`;

// Runs one client to the end of its script; `watch` sees what it prints as it comes.
function play(address, profile, seed, steps, watch) {
  return runDrive(drive, ['--server', address, '--profile', profile, '--seed', String(seed), '--out', profile, steps], watch);
}

// A printed tree's quoted texts, by node name, for the nodes below the last line that names `root`.
function textsUnder(printed, root) {
  const lines = printed.split('\n');
  const start = lines.map((line) => line.trim().startsWith(root)).lastIndexOf(true);
  assert(start >= 0, `nothing printed of ${root}`);
  const texts = [];
  for (const line of lines.slice(start + 1)) {
    if (!line.startsWith(' ')) break;
    const found = /^\s*(\S[^"(]*?)\s*(?:\(.*\))?\s*"(.*)"$/.exec(line);
    if (found) texts.push([found[1], found[2]]);
  }
  return texts;
}

// The lobby's seats as names with their totals, in seat order.
function seatsOf(printed) {
  const texts = textsUnder(printed, '[Player Container]');
  const names = texts.filter(([name]) => name === '[Name]').map(([, text]) => text);
  const totals = texts.filter(([name]) => name === '[Score]').map(([, text]) => text);
  return names.map((name, seat) => `${name}: ${totals[seat]}`);
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestova-room-'));
  const data = path.join(work, 'server');
  fs.mkdirSync(data);
  // A bot takes the third seat once both are ready.
  fs.writeFileSync(path.join(data, 'settings.yaml'), 'localServer:\n  fillSeconds: 5\n');
  const { server, address } = startServer(program, data, ['--seed', '7']);
  try {
    const url = await address;
    let friend;
    const host = play(url, path.join(work, 'host'), 1, path.join(__dirname, 'room_for_two.steps'), (printed) => {
      const code = /"Room ([A-Z0-9]{5})"/.exec(printed);
      if (!code || friend) return;
      const steps = path.join(work, 'friend.steps');
      fs.writeFileSync(steps, guestSteps(code[1]));
      friend = play(url, path.join(work, 'friend'), 2, steps);
    });
    const hostPrinted = await host;
    assert(friend, 'the creator printed no room code');
    const friendPrinted = await friend;

    const hostSeats = seatsOf(hostPrinted);
    const friendSeats = seatsOf(friendPrinted);
    assert.strictEqual(hostSeats.length, 3, 'the room lacks a seat');
    assert.deepStrictEqual(friendSeats, hostSeats, 'the clients saw different seats or totals');
    const totals = hostSeats.map((seat) => Number(seat.split(': ')[1]));
    assert(totals.some((total) => total !== 0), 'the round left no totals');
    console.log('both came back to the lobby with', hostSeats);
  } finally {
    server.kill('SIGTERM');
  }
}

runTest(main);
