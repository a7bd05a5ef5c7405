// Starts kestova-server on a free loopback port with the given data folder, and tells the address that it prints; runs
// kestova-drive clients against it; and ends the test with its outcome. The program may be one that starts the server,
// with the words that come before the server's own.
'use strict';
const { spawn } = require('child_process');
const readline = require('readline');

function startServer(program, data, more = [], before = []) {
  const args = [...before, '--port', '0', '--data', data, ...more];
  const server = spawn(program, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = new Promise((resolve, reject) => {
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`kestova-server ended with status ${code}`)));
    readline.createInterface({ input: server.stdout }).on('line', (line) => {
      const found = /^listening on (http:\/\/127\.0\.0\.1:\d+)$/.exec(line.trim());
      if (found) resolve(found[1]);
    });
  });
  return { server, address };
}

// Runs kestova-drive to the end of its script and answers what it printed; `watch` sees that as it comes.
function runDrive(drive, args, watch = () => {}) {
  return new Promise((resolve, reject) => {
    const client = spawn(drive, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    let printed = '';
    client.stdout.on('data', (chunk) => {
      printed += chunk;
      watch(printed);
    });
    client.on('error', reject);
    client.on('exit', (code) => {
      if (code === 0) return resolve(printed);
      reject(new Error(`kestova-drive ${args.join(' ')} ended with status ${code}:\n${printed.slice(-3000)}`));
    });
  });
}

// Ends the process with status 0 when the test's promise resolves, and 1 when it is rejected.
function runTest(main) {
  main().then(
    () => process.exit(0),
    (error) => {
      console.error(error);
      process.exit(1);
    },
  );
}

/** The drive's steps of a new guest who opens the private rooms and joins the room of `code`. */
function joinRoomSteps(code) {
  return `include ${require('path').join(__dirname, '../journeys/steps/start_as_guest.steps')}
tap "Main Menu Screen/[Private Room]"
wait "Private Room Main Screen/[Join Room Btn]"
tap "Private Room Main Screen/[Join Room Btn]"
wait "Join Room Popup/[Input Field]"
tap "Join Room Popup/[Input Field]"
type "${code}"
tap "Join Room Popup/[Enter Btn]"`;
}

module.exports = { startServer, runDrive, runTest, joinRoomSteps };
