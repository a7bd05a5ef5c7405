// Real matches on kestova-server while it is attacked: game clients (kestova-drive, with the steps of
// table_for_two.steps) each play a match through to the main menu, while stock socket.io clients and bare sockets send
// packets that swell, messages beyond the largest, bursts of connections, idle sockets that never finish their
// request, bursts of picture requests without a login, the same packet again and again, a player who stops reading
// its answers while it asks on, and garbled, mistyped or misdirected requests. Every match must end with
// the balance that the server saved, no logged-in player may be dropped, and each attack must get what
// docs/local-server.md says. It prints what each attack got, and the figures: the largest burst that opened whole,
// the requests a second of one player during the attack with their p50 and p99, and the server's memory.
//
//     [ATTACKS=none|NAME,…] [BURST=300] [BYSTANDERS=20] [PACE=0] [SECONDS=30] node attack.js path/to/kestova-server path/to/kestova-drive
//         [MATCHES] [AT_ONCE]
//
// With MATCHES 0 the attacks go on for SECONDS (30) with no match. ATTACKS=guests, which makes new guests until the
// server makes no more, runs alone and with no match, since no new player can log in after it: it checks that the
// server's memory grows no more once the first is refused.
'use strict';
const assert = require('assert');
const { spawn } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const { startServer, runDrive, runTest } = require('./server_program');
const { RUMMY, pack, packText, unpack, sign, login, connect, packetOf, ask, send } = require('./stock_wire');

const [program, drive, matchesText = '12', atOnceText = '4'] = process.argv.slice(2);
const MATCHES = Number(matchesText);
const AT_ONCE = Number(atOnceText);
const steps = path.join(__dirname, 'table_for_two.steps');
const BYSTANDERS = Number(process.env.BYSTANDERS ?? 20);
const BURST = Number(process.env.BURST ?? 300);
// Milliseconds that each bystander waits between its requests, as a player who plays does; 0 asks again at once.
const PACE = Number(process.env.PACE ?? 0);
const SECONDS = Number(process.env.SECONDS ?? 30);

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const guest = () => 'attack-' + crypto.randomBytes(6).toString('hex');
const number = (text) => Number(String(text).replace(/[^\d-]/g, ''));
const got = {};
const count = (what, by = 1) => (got[what] = (got[what] ?? 0) + by);

// Runs one game client to the end of its script and answers its name and the balance on its main menu.
async function play(address, profile, seed) {
  const args = ['--server', address, '--profile', profile, '--seed', String(seed), '--out', profile, steps];
  const printed = await runDrive(drive, args);
  const menu = printed.slice(printed.search(/^Main Menu Header Screen/m));
  const line = (name) => /"(.*)"$/.exec(menu.split('\n').find((each) => each.includes(name)) ?? '')?.[1];
  return { name: line('[Player Name]'), chips: number(line('[Label]')) };
}

async function loggedIn(address, id = guest()) {
  const socket = await connect(address);
  const reply = await ask(socket, 'requestLogin', login(id));
  assert.strictEqual(reply.responseStatus, 'SUCCESS', 'a login during the attack');
  return { socket, player: unpack(reply.responsePlayerData), config: unpack(reply.responseGameConfigData) };
}

// Each attack runs until `running.done`; each resolves with nothing, or throws what went wrong.
const attacks = {
  async swelling(address, running) {
    const { socket } = await loggedIn(address);
    const swelling = packText('0'.repeat(8 << 20));
    while (!running.done) {
      const packet = { requestID: crypto.randomUUID(), requestMessageData: swelling };
      packet.requestSignature = sign(socket.io.engine.id, packet.requestMessageData);
      const reply = await send(socket, 'requestMessage', packet);
      assert.strictEqual(reply.responseStatus, 'ERR_INPUT_TOO_LONG', 'a packet that swells to 8 MiB');
      count('swelling packets refused');
      await sleep(50);
    }
    socket.close();
  },

  async oversized(address, running) {
    while (!running.done) {
      const socket = await connect(address);
      const closed = new Promise((resolve) => socket.once('disconnect', resolve));
      socket.emit('requestMessage', 'A'.repeat(1 << 20));
      await closed;
      count('connections closed for a message of 1 MiB');
      await sleep(200);
    }
  },

  async bursts(address, running) {
    while (!running.done) {
      const size = BURST;
      const opened = await Promise.allSettled(Array.from({ length: size }, () => connect(address)));
      const whole = opened.filter((each) => each.status === 'fulfilled');
      for (const each of whole) each.value.close();
      assert.strictEqual(whole.length, size, `of a burst of ${size} connections ${whole.length} opened`);
      count(`bursts of ${size} connections opened whole`);
      await sleep(3000);
    }
  },

  async idle(address, running) {
    const port = Number(new URL(address).port);
    const hold = () =>
      new Promise((resolve) => {
        const socket = net.connect(port, '127.0.0.1');
        const opened = Date.now();
        socket.on('error', () => {});
        socket.once('close', () => resolve(Date.now() - opened));
      });
    const rounds = [];
    while (!running.done) {
      rounds.push(
        Promise.all(Array.from({ length: 400 }, hold)).then((held) => {
          count('idle sockets closed', held.length);
          got['longest held idle socket, s'] = Math.max(got['longest held idle socket, s'] ?? 0, ...held) / 1000;
        }),
      );
      await sleep(12000);
    }
    await Promise.all(rounds);
  },

  async pictures(address, running) {
    const { socket, config } = await loggedIn(address);
    socket.close();
    const banners = config.announcements.flatMap((news) => Object.values(news.announcementLocBanner));
    assert.ok(banners.length > 0, 'the news has pictures');
    const fetch = (url) =>
      new Promise((resolve, reject) => {
        http.get(url, (reply) => reply.resume().on('end', () => resolve(reply.statusCode))).on('error', reject);
      });
    while (!running.done) {
      const start = Date.now();
      const statuses = await Promise.all(Array.from({ length: 200 }, (_, i) => fetch(banners[i % banners.length])));
      assert.ok(statuses.every((status) => status === 200), 'a picture was not served');
      count('bursts of 200 pictures');
      const slowest = 'slowest burst of 200 pictures, ms';
      got[slowest] = Math.max(got[slowest] ?? 0, Date.now() - start);
      await sleep(1000);
    }
  },

  // A player who stops reading and asks on for its record, which the server answers at some 4 KB each: once what it
  // has not read passes the bound, the connection is dropped, and what it would have been sent goes nowhere.
  async unread(address, running) {
    // The same player each time, whose account the server keeps: a new guest each time would add one.
    const id = guest();
    while (!running.done) {
      const { socket } = await loggedIn(address, id);
      const line = socket.io.engine.transport.ws._socket;
      const dropped = new Promise((resolve) => socket.once('disconnect', resolve));
      line.pause();
      const request = { _class: RUMMY + 'RequestPlayerGameData' };
      for (let sent = 0; sent < 4000 && !running.done; sent += 50) {
        for (let i = 0; i < 50; ++i) socket.emit('requestMessage', pack(packetOf(socket, request)));
        await sleep(20);
      }
      if (running.done) break;
      line.resume();
      const ended = await Promise.race([dropped.then(() => true), sleep(10000).then(() => false)]);
      assert.ok(ended, 'a connection that did not read its answers was kept');
      count('connections dropped that stopped reading');
      socket.close();
      await sleep(2000);
    }
  },

  // Garbled, mistyped and misdirected requests from a player who is logged in: each is answered with a failure, and
  // the connection goes on.
  async garbage(address, running) {
    const { socket } = await loggedIn(address);
    const other = await loggedIn(address);
    const { responseTable } = await ask(other.socket, 'requestMessage', { _class: RUMMY + 'RequestCreatePrivateRoom',
      requestLobbyNum: 1, requestRounds: 2, requestCountdownTime: 20000, requestJokers: 6, requestBaseBet: 5 });
    const requests = [
      { _class: RUMMY + 'RequestClaimMail', requestMailID: { a: 1 } },
      { _class: RUMMY + 'RequestJoinTable', requestLobbyNum: 'one' },
      { _class: RUMMY + 'RequestNoSuchThing' },
      { _class: RUMMY + 'RequestMatchAction', requestMatchID: 'none', requestActionCards: [5] },
      { _class: RUMMY + 'RequestCancelPrivateRoom', requestTableID: responseTable._id },
      { _class: RUMMY + 'RequestSetPrivateRoomReady', requestTableID: responseTable._id, requestReady: true },
    ];
    const garbled = (text) => ({ requestID: crypto.randomUUID(), requestMessageData: packText(text) });
    while (!running.done) {
      for (const request of requests) {
        const reply = await ask(socket, 'requestMessage', request);
        assert.ok(reply.responseStatus.startsWith('ERR_'), `${request._class} got ${reply.responseStatus}`);
        count('misdirected or mistyped requests refused');
      }
      const packet = garbled('{not json ' + crypto.randomBytes(64).toString('latin1'));
      packet.requestSignature = sign(socket.io.engine.id, packet.requestMessageData);
      const reply = await send(socket, 'requestMessage', packet).catch(() => ({ responseStatus: 'no reply' }));
      assert.strictEqual(reply.responseStatus, 'ERR_INVALID_PARAMS', 'garbled JSON in a signed packet');
      count('garbled requests refused');
      const raw = new Promise((resolve) => socket.once('responseMessage', resolve));
      socket.emit('requestMessage', crypto.randomBytes(256).toString('base64'));
      assert.strictEqual(unpack(unpack(await raw).responseMessageData).responseStatus, 'ERR_INVALID_PARAMS');
      count('garbled packets refused');
    }
    const { responsePlayer } = await ask(other.socket, 'requestMessage', { _class: RUMMY + 'RequestGetPrivateRooms' });
    assert.strictEqual(responsePlayer.playerPrivateRoomKeys, 0, "the other player's room was left alone");
    socket.close();
    other.socket.close();
  },

  // New guests one after another, as fast as the server makes them, each on a connection of its own: once the server
  // holds as many accounts as it makes, each further one is refused, and its memory stops growing.
  async guests(address, running) {
    const one = async () => {
      while (!running.done) {
        const socket = await connect(address);
        const { responseStatus } = await ask(socket, 'requestLogin', login(guest()));
        socket.close();
        assert.ok(['SUCCESS', 'ERR_NO_PERMISSION'].includes(responseStatus), `a new guest got ${responseStatus}`);
        count(responseStatus === 'SUCCESS' ? 'new guests made' : 'new guests refused');
        if (responseStatus !== 'SUCCESS') got.firstRefusedAt ??= Date.now();
      }
    };
    await Promise.all(Array.from({ length: 8 }, one));
  },

  async replays(address, running) {
    const { socket, player } = await loggedIn(address);
    const exchange = { _class: RUMMY + 'RequestExchangeCurrency', requestExchangeID: 'GEMS_FOR_CHIPS_1' };
    // A request is remembered for 10 minutes (docs/local-server.md): a long run sends a new one every 5.
    let packet, first, since, paid = 0;
    while (!running.done) {
      if (!packet || Date.now() - since > 300000) {
        [packet, first, since] = [packetOf(socket, exchange), undefined, Date.now()];
      }
      const replies = await send(socket, 'requestMessage', packet, 5);
      if (first === undefined && replies[0].responseStatus === 'SUCCESS') paid += 20;
      first ??= replies[0].responseID;
      assert.ok(replies.every((reply) => reply.responseID === first), 'a repeat got another answer');
      count('repeats answered as the first', replies.length);
      await sleep(500);
    }
    const data = await ask(socket, 'requestMessage', { _class: RUMMY + 'RequestPlayerGameData' });
    assert.strictEqual(data.responsePlayer.playerGems, player.playerGems - paid, 'a repeated exchange was paid again');
    socket.close();
  },
};

// Players who are logged in and stay: none may be dropped. Each asks for its record again and again, and the times
// from sending to the reply are kept.
async function bystanders(address, running) {
  const players = await Promise.all(Array.from({ length: BYSTANDERS }, () => loggedIn(address)));
  let dropped = 0;
  for (const { socket } of players) socket.on('disconnect', () => ++dropped);
  const times = [];
  const started = Date.now();
  await Promise.all(
    players.map(async ({ socket }) => {
      // Players at their own pace do not all ask at the same moment.
      if (PACE) await sleep(PACE * Math.random());
      while (!running.done) {
        const start = process.hrtime.bigint();
        const reply = await ask(socket, 'requestMessage', { _class: RUMMY + 'RequestPlayerGameData' });
        assert.strictEqual(reply.responseStatus, 'SUCCESS', "a bystander's request");
        times.push(Number(process.hrtime.bigint() - start) / 1e6);
        if (PACE) await sleep(PACE * (0.5 + Math.random()));
      }
    }),
  );
  const seconds = (Date.now() - started) / 1000;
  const lost = dropped;
  for (const { socket } of players) socket.close();
  assert.strictEqual(lost, 0, `${lost} of the logged-in bystanders were dropped`);
  times.sort((a, b) => a - b);
  const at = (share) => times[Math.min(times.length - 1, Math.floor(share * times.length))].toFixed(1);
  got[`the ${BYSTANDERS} bystanders' requests a second`] = Math.round(times.length / seconds);
  got['their p50, p99 and slowest, ms'] = `${at(0.5)}, ${at(0.99)}, ${times.at(-1).toFixed(1)}`;
}

// Its memory in MB, now and at the most, and the seconds of processor time that it has taken.
function usageOf(pid) {
  const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
  const kb = (name) => Number(new RegExp(`^${name}:\\s+(\\d+)`, 'm').exec(status)[1]);
  const ticks = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  const cpu = (Number(ticks[11]) + Number(ticks[12])) / 100;
  return { held: Math.round(kb('VmRSS') / 1024), most: Math.round(kb('VmHWM') / 1024), cpu, at: Date.now() };
}

function savedChips(data) {
  const chips = {};
  const folder = path.join(data, 'accounts');
  for (const file of fs.readdirSync(folder).filter((name) => name.endsWith('.json'))) {
    const { player } = JSON.parse(fs.readFileSync(path.join(folder, file), 'utf8'));
    (chips[player.playerName] ??= []).push(player.playerChips);
  }
  return chips;
}

// Each attack, and the bystanders, run in a process of their own, so that their work does not hold up the others'
// requests: `node attack.js --part NAME ADDRESS` runs until its standard input ends, and then prints what it got.
function part(name, address) {
  const child = spawn(process.execPath, [__filename, '--part', name, address], { stdio: ['pipe', 'pipe', 'inherit'] });
  let printed = '';
  child.stdout.on('data', (chunk) => (printed += chunk));
  const ended = new Promise((resolve, reject) => {
    child.on('exit', (code) => (code === 0 ? resolve(JSON.parse(printed)) : reject(new Error(`the ${name} failed`))));
  });
  return { child, ended };
}

async function runPart(name, address) {
  const running = { done: false };
  process.stdin.on('end', () => (running.done = true)).resume();
  await (name === 'bystanders' ? bystanders : attacks[name])(address, running);
  console.log(JSON.stringify(got));
}

async function main() {
  if (process.argv[2] === '--part') return runPart(process.argv[3], process.argv[4]);
  if (!drive) throw new Error('usage: node attack.js path/to/kestova-server path/to/kestova-drive [MATCHES] [AT_ONCE]');
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'kestova-attack-'));
  const data = path.join(work, 'server');
  fs.mkdirSync(data);
  const { server, address } = startServer(program, data, ['--seed', '7']);
  const started = Date.now();
  try {
    const url = await address;
    const before = usageOf(server.pid);
    // ATTACKS=none plays the matches with the bystanders alone, for the figures of a quiet server.
    // ATTACKS=swelling,bursts chooses some.
    const all = Object.keys(attacks).filter((name) => name !== 'guests');
    const names = (process.env.ATTACKS ?? all.join(',')).split(',');
    if (names.includes('guests') && (names.length > 1 || MATCHES > 0))
      throw new Error('ATTACKS=guests runs alone and with no match: once it is done no new player can log in');
    const samples = [];
    const sampling = setInterval(() => samples.push(usageOf(server.pid)), 250);
    const parts = [...Object.keys(attacks).filter((name) => names.includes(name)), 'bystanders'].map((name) =>
      part(name, url),
    );
    // A part that fails ends the run at once.
    const failed = Promise.all(parts.map((each) => each.ended));

    const ends = [];
    let next = 0;
    const player = async () => {
      while (next < MATCHES) {
        const seed = ++next;
        ends.push(await play(url, path.join(work, `player${seed}`), seed));
      }
    };
    // With no matches the attacks go on for 30 s.
    const playing = MATCHES > 0 ? Promise.all(Array.from({ length: AT_ONCE }, player)) : sleep(SECONDS * 1000);
    await Promise.race([playing, failed]);
    const during = usageOf(server.pid);
    clearInterval(sampling);
    for (const each of parts) each.child.stdin.end();
    for (const figures of await failed) Object.assign(got, figures);
    // What the accounts that were made hold is all that guests can make the server keep.
    const { firstRefusedAt } = got;
    delete got.firstRefusedAt;
    if (firstRefusedAt) {
      const full = samples.find((sample) => sample.at >= firstRefusedAt) ?? during;
      got['server memory when the first new guest was refused, MB'] = full.held;
      assert.ok(during.held <= full.held + 8, `the refused guests took ${during.held - full.held} MB more`);
    }

    const chips = savedChips(data);
    for (const { name, chips: shown } of ends) {
      assert.ok(chips[name]?.includes(shown), `${name}'s main menu shows ${shown}; the server saved ${chips[name]}`);
    }
    const seconds = Math.round((Date.now() - started) / 1000);
    console.log(`${ends.length} matches ended with the balance that the server saved, in ${seconds} s`);
    for (const [what, value] of Object.entries(got)) console.log(`${what}: ${value}`);
    const { held, most } = during;
    console.log(`server memory: ${before.held} MB at the start, ${held} MB at the end, ${most} MB at the most`);
    const share = (during.cpu - before.cpu) / ((during.at - before.at) / 1000);
    console.log(`server processor time: ${Math.round(share * 100)} % of a core`);
  } finally {
    server.removeAllListeners('exit');
    server.kill('SIGTERM');
    fs.rmSync(work, { recursive: true, force: true });
  }
}

runTest(main);
