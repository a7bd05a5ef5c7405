// A game client on the real socket.io client library, against kestova-server. It shares no code with the game: it
// packs and signs with Node's own zlib and crypto. It logs in as a guest, is refused with a wrong signature or a
// wrong token, and before its login any request but a login is refused.
//
//     node client.js path/to/kestova-server
//
// It starts the server on a free loopback port with a data folder of its own, and ends with status 0 when every
// check held.
'use strict';
const assert = require('assert');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer } = require('./server_program');
const { RUMMY, digest, unpack, login, ask, connect } = require('./stock_wire');

const offers = { _class: RUMMY + 'RequestPlayerCurrencyExchanges' };

async function check(address) {
  const guestId = 'stock-client-' + crypto.randomBytes(6).toString('hex');
  const socket = await connect(address);
  try {
    let reply = await ask(socket, 'requestMessage', offers);
    assert.strictEqual(reply.responseStatus, 'ERR_UNAUTHORIZED', 'a request before the login');

    reply = await ask(socket, 'requestLogin', login(guestId), { signature: '0'.repeat(40) });
    assert.strictEqual(reply.responseStatus, 'ERR_AUTHENTICATION_FAILED', 'a login with a wrong signature');
    assert.ok(reply._class.endsWith('.ResponseLogin'), reply._class);
    assert.strictEqual(reply.responsePlayerData ?? null, null, 'a refused login carries no player');

    reply = await ask(socket, 'requestLogin', login(guestId, { token: digest('sha1', guestId + 'x') }));
    assert.strictEqual(reply.responseStatus, 'ERR_AUTHENTICATION_FAILED', 'a login with a wrong guest token');

    reply = await ask(socket, 'requestMessage', offers);
    assert.strictEqual(reply.responseStatus, 'ERR_UNAUTHORIZED', 'a request after refused logins');

    reply = await ask(socket, 'requestLogin', login(guestId));
    assert.strictEqual(reply.responseStatus, 'SUCCESS', 'the guest login');
    assert.ok(reply.responseServerTime, 'the reply carries the server time');
    const player = unpack(reply.responsePlayerData);
    const config = unpack(reply.responseGameConfigData);
    assert.ok(player._id && player.playerName, 'the player record');
    assert.ok(config.configLobby, 'the game configuration');

    reply = await ask(socket, 'requestMessage', offers);
    assert.strictEqual(reply.responseStatus, 'SUCCESS', 'a request once logged in');
    assert.ok(reply.responsePlayerExchanges.length > 0, 'the shop lists its offers');
    console.log(`logged in as ${player.playerName}; refused a wrong signature and a wrong token`);
  } finally {
    socket.close();
  }
}

async function main() {
  const program = process.argv[2];
  if (!program) throw new Error('usage: node client.js path/to/kestova-server');
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'kestova-server-'));
  const { server, address } = startServer(program, data);
  try {
    await check(await address);
  } finally {
    server.removeAllListeners('exit');
    server.kill();
    fs.rmSync(data, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exitCode = 1;
});
