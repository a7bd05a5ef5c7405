// Starts kestova-server on a free loopback port with the given data folder, and tells the address that it prints.
'use strict';
const { spawn } = require('child_process');
const readline = require('readline');

function startServer(program, data, more = []) {
  const server = spawn(program, ['--port', '0', '--data', data, ...more], { stdio: ['ignore', 'pipe', 'inherit'] });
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

module.exports = { startServer };
