// A private room of kestova-server cancelled by its creator while a friend sits in it: the friend, who joined by the
// code that the creator's lobby shows, is told that the room has closed and comes back to the list, where the room is
// gone; the creator comes back to the list with the key returned.
//
//     node room_cancelled.js path/to/kestova-server path/to/kestova-drive
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, runDrive, runTest, joinRoomSteps } = require('./server_program');

const [program, drive] = process.argv.slice(2);
const friendSteps = (code) => `# The friend: joins the room of code ${code}, and is told when it is cancelled.
${joinRoomSteps(code)}
expect "Confirm Screen/[Message]" "@rooms.lobby.closed" 120
wait "Confirm Screen/[Ok btn]"
sleep 1
shot friend_told.png
tap "Confirm Screen/[Ok btn]"
gone "Private Room Lobby"
wait "Private Room Main Screen/[No Match Prompt]" 30
`;

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestova-cancel-'));
  const data = path.join(work, 'server');
  fs.mkdirSync(data);
  const { server, address } = startServer(program, data, ['--seed', '7']);
  const run = (who, seed, steps, watch) =>
    runDrive(drive, ['--server', url, '--profile', path.join(work, who), '--seed', String(seed), '--out',
                     path.join(work, who), steps], watch);
  let url;
  try {
    url = await address;
    let friend;
    await run('host', 1, path.join(__dirname, 'room_cancelled.steps'), (printed) => {
      const code = /"Room ([A-Z0-9]{5})"/.exec(printed);
      if (!code || friend) return;
      const steps = path.join(work, 'friend.steps');
      fs.writeFileSync(steps, friendSteps(code[1]));
      friend = run('friend', 2, steps);
    });
    if (!friend) throw new Error('the creator printed no room code');
    await friend;
    console.log('the friend was told of the cancel, and both came back to the list');
  } finally {
    server.kill('SIGTERM');
  }
}

runTest(main);
