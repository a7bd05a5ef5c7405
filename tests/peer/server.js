// A game server on the real socket.io library, for the protocol tests. It shares no code with the client: it packs
// and checks signatures with Node's own zlib and crypto.
//
//     node server.js [key.pem certificate.pem]
//
// It prints its port, and ends when its standard input closes. An emote request is a command (see `commands`).
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const zlib = require('zlib');

const CORE = 'com.zdn.game.model.response.';
const RUMMY = 'com.zdn.rummy.game.model.response.';

const digest = (algorithm, text) => crypto.createHash(algorithm).update(text).digest('hex');
const packText = (text) => JSON.stringify(zlib.deflateSync(text).toString('base64'));
const pack = (record) => packText(JSON.stringify(record));
const unpack = (text) => JSON.parse(zlib.inflateSync(Buffer.from(JSON.parse(text), 'base64')));

const player = { _id: 'a1b2c3', playerName: 'Guest', playerChips: 5000000000, playerSecret: 'hidden-secret' };
const config = {
  configLobby: { configLobbyMap: { NORMAL_4P: { 1: { lobbyType: 'NORMAL_4P', lobbyNum: 1, lobbyJokers: 8 } } } },
  configCurrency: { configRenameGemCosts: { 0: 50, 2: 200 } },
};
const run = ['NINE', 'TEN', 'JACK'].map((cardNum, cardID) => ({ cardID, cardNum, cardSuit: 'HEART' }));
const match = {
  _id: 'match-1',
  matchMelds: { 0: { meldIndex: 0, meldCriteria: 'RUN', meldCards: run } },
  matchPlayers: { 2: { matchPlayerSeat: 2, matchPlayerScore: { matchPlayerRank: 1, matchPlayerTotalWinnings: 900 } } },
};

function serve(socket) {
  const send = (event, _class, fields, request) => {
    const responseServerTime = { $date: new Date().toISOString().replace('Z', '+0000') };
    const response = { _class, responseStatus: 'SUCCESS', requestID: request?.requestID ?? null, responseServerTime };
    socket.emit(event, pack({ responseMessageData: pack({ ...response, ...fields }) }));
  };
  const message = (name, fields, request) => send('responseMessage', RUMMY + name, fields, request);

  const onSigned = (event, handle) =>
    socket.on(event, (text) => {
      const packet = unpack(text);
      const signed = socket.conn.id + packet.requestMessageData;
      const request = unpack(packet.requestMessageData);
      if (packet.requestSignature === digest('sha1', signed + digest('md5', signed))) return handle(request);
      send('responseMessage', CORE + 'ResponseUnauthorized', { responseStatus: 'ERR_UNAUTHORIZED' }, request);
    });

  let held = null;
  const commands = {
    hold: (request) => (held = request),
    release: () => message('ResponseMatchEmote', { responseEmote: 'late' }, held),
    cut: () => socket.conn.transport.socket.terminate(),
    kick: () => socket.disconnect(),
    play: () => {
      message('ResponseJoinTable', { responseTable: { _id: 'table-1' }, responseMatch: match });
      message('ResponseMatchAction', { responseSequence: 1, responseActionAction: 'MELD', responseActionCards: run });
      message('ResponseMatchEnd', { responseMatch: match, responsePlayer: player });
    },
    garbage: () => {
      const wrap = (text) => pack({ responseMessageData: packText(text) });
      const texts = ['', 'plain', '"!!"', '"AAAA"', packText('{'), pack({}), wrap('['.repeat(100000)), wrap('7')];
      for (const text of [...texts, 42, { a: 1 }, Buffer.from('binary')]) socket.emit('responseMessage', text);
      message('ResponseMatchAction', { responseSequence: 'first' });
      send('responseLogin', CORE + 'ResponseServerStatus', {});
      message('ResponseOfTheFuture', {});
    },
  };

  onSigned('requestServerStatus', (request) => {
    const status = { configMinClientVersions: { android: '1.2.3' } };
    const fields = { responseServerMaintenance: true, responseConfigServerStatus: status };
    send('responseMessage', CORE + 'ResponseServerStatus', fields, request);
  });
  onSigned('requestLogin', (request) => {
    const fields =
      request.requestLoginAccessToken === digest('sha1', request.requestLoginUserID)
        ? { responsePlayerData: pack(player), responseGameConfigData: pack(config) }
        : { responseStatus: 'ERR_AUTHENTICATION_FAILED' };
    send('responseLogin', CORE + 'ResponseLogin', fields, request);
  });
  onSigned('requestMessage', (request) => {
    const name = request._class.split('.').pop();
    if (name === 'RequestMatchEmote') return commands[request.requestEmote](request);
    if (name === 'RequestExchangeCurrency') return message('ResponseExchangeCurrency', { responsePlayer: player }, request);
    const fields =
      request.requestPlayerName === 'Rude'
        ? { responseStatus: 'ERR_NAME_CONTAINS_PROFANITY' }
        : { responsePlayer: { ...player, playerName: request.requestPlayerName } };
    message('ResponseSetName', fields, request);
  });
}

const [key, cert] = process.argv.slice(2).map((path) => fs.readFileSync(path));
const server = key ? require('https').createServer({ key, cert }) : require('http').createServer();
require('socket.io')(server, { transports: ['websocket'] }).on('connection', serve);
server.listen(0, '127.0.0.1', () => console.log(server.address().port));
process.stdin.on('end', () => process.exit()).resume();
