// The game closed at a table of kestova-server loses nothing: started again mid-match it finds the table, and closed
// until the server has played the match out (the player's seat by autoplay), it shows the end and the result at the
// next start. The server's data folder says when the match has ended unseen, and that it is forgotten once shown.
//
//     node closed_mid_match.js path/to/kestova-server path/to/kestova-drive
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, runDrive, runTest } = require('./server_program');

const [program, drive] = process.argv.slice(2);

function run(address, profile, steps) {
  return runDrive(drive, ['--server', address, '--profile', profile, '--out', profile, path.join(__dirname, steps)]);
}

// The tables that the server keeps for a player who has yet to see their match end.
function keptTables(data) {
  const folder = path.join(data, 'tables');
  if (!fs.existsSync(folder)) return [];
  return fs
    .readdirSync(folder)
    .filter((name) => name.endsWith('.json'))
    .map((name) => JSON.parse(fs.readFileSync(path.join(folder, name), 'utf8')));
}

async function until(what, test, seconds) {
  for (const end = Date.now() + seconds * 1000; !test(); ) {
    if (Date.now() > end) throw new Error(`${what} after ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
}

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestova-closed-'));
  const data = path.join(work, 'server');
  const profile = path.join(work, 'player');
  fs.mkdirSync(data);
  const { server, address } = startServer(program, data, ['--seed', '7']);
  try {
    const url = await address;
    await run(url, profile, 'closed_mid_match.steps');
    const endUnseen = () => keptTables(data).some(({ guests }) => Object.values(guests).some((g) => g.endUnseen));
    await until('the server has not played the match out', endUnseen, 400);
    await run(url, profile, 'closed_mid_match_end.steps');
    assert.deepStrictEqual(keptTables(data), [], 'the server still keeps a match that was shown to its end');
    console.log('the table came back mid-match, and the end that the server played out was shown at the next start');
  } finally {
    server.kill('SIGTERM');
  }
}

runTest(main);
