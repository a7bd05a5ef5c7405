// Times requests on the real socket.io client library, against a server that answers them (server.js): from packing
// a record and signing it, through the reply, to the reply's record read back. It shares no code with the game: it
// packs and signs with Node's own zlib and crypto.
//
//     node timed_client.js ADDRESS WARM_UP COUNT PACKED_RECORD
//
// Each request is the packed record with a fresh id, sent as a `requestMessage`. It prints the times in
// milliseconds, one a line.
'use strict';
const crypto = require('crypto');
const { pack, unpack, sign, connect } = require('./stock_wire');

function ask(socket, record) {
  const start = process.hrtime.bigint();
  const requestID = crypto.randomUUID();
  const requestMessageData = pack({ ...record, requestID });
  const requestSignature = sign(socket.io.engine.id, requestMessageData);
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no reply to ${record._class}`)), 10000);
    const hear = (text) => {
      const reply = unpack(unpack(text).responseMessageData);
      if (reply.requestID !== requestID) return;
      clearTimeout(timer);
      socket.off('responseMessage', hear);
      resolve(Number(process.hrtime.bigint() - start) / 1e6);
    };
    socket.on('responseMessage', hear);
    socket.emit('requestMessage', pack({ requestID, requestMessageData, requestSignature }));
  });
}

async function main() {
  const [address, warmUp, count, packed] = process.argv.slice(2);
  if (!packed) throw new Error('usage: node timed_client.js ADDRESS WARM_UP COUNT PACKED_RECORD');
  const record = unpack(packed);
  const socket = await connect(address);
  try {
    for (let i = 0; i < Number(warmUp); ++i) await ask(socket, record);
    const times = [];
    for (let i = 0; i < Number(count); ++i) times.push(await ask(socket, record));
    console.log(times.join('\n'));
  } finally {
    socket.close();
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
