// The example socket client logs in by itself and renames its player against kestova-server started in its example
// mode, over the example's own request types.
//
//     node example_client.js path/to/kestova-server path/to/kestova-drive
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, runDrive, runTest } = require('./server_program');

const [program, drive] = process.argv.slice(2);

async function main() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestova-example-'));
  const data = path.join(work, 'server');
  const profile = path.join(work, 'player');
  fs.mkdirSync(data);
  const { server, address } = startServer(program, data, ['--example']);
  try {
    const url = await address;
    await runDrive(drive, ['--server', url, '--profile', profile, '--out', profile,
                           path.join(__dirname, 'example_client.steps')]);
    console.log('the example client logged in and renamed its player on the server in its example mode');
  } finally {
    server.kill('SIGTERM');
  }
}

runTest(main);
