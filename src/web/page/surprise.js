(function () {
  'use strict';
  var byId = function (id) { return document.getElementById(id); };
  var packet = byId('packet');
  var hint = byId('hint');
  var unlock = byId('unlock');
  var password = byId('password');
  var wrong = byId('wrong');
  var cancel = byId('cancel');
  var status = byId('status');
  var surprise = byId('surprise');
  var end = byId('end');
  var go = byId('go');
  var soundButton = byId('sound');
  var packetSound = byId('packet-sound');
  var effectSound = byId('effect-sound');
  var surpriseSound = byId('surprise-sound');
  var payload = byId('payload');
  var locked = payload.getAttribute('data-locked') === '1';

  // The page speaks the first of the browser's languages that it knows,
  // English otherwise: one page greets each recipient in theirs. The words
  // are the engines' own.
  var TEXTS = {
    en: {
      title: "Surprise", heading: "A surprise for you",
      packet: "A wrapped surprise packet",
      packetLocked: "A wrapped surprise packet, locked with a password",
      locked: "This surprise is locked. Enter its password:", ok: "OK", cancel: "Cancel",
      hint: "Click or tap the packet, or press Enter, to open it.",
      seen: "Click or tap the surprise, or press Escape, when you have seen it.",
      end: "That was your surprise.", goOn: "It goes on here: ", sound: "Play the sound",
      opening: "Opening\u2026", wrong: "Wrong password. Please try again.",
      noCrypto: "This browser cannot open a locked surprise here. Save the page and open the saved file.",
      surprise: "The surprise"
    },
    de: {
      title: "Überraschung", heading: "Eine Überraschung für dich",
      packet: "Ein verpacktes Überraschungspäckchen",
      packetLocked: "Ein verpacktes Überraschungspäckchen, mit einem Kennwort gesperrt",
      locked: "Diese Überraschung ist gesperrt. Kennwort:", ok: "OK", cancel: "Abbrechen",
      hint: "Klicke oder tippe auf das Päckchen oder drücke die Eingabetaste, um es zu öffnen.",
      seen: "Klicke oder tippe auf die Überraschung oder drücke Esc, wenn du sie gesehen hast.",
      end: "Das war deine Überraschung.", goOn: "Weiter geht es hier: ", sound: "Sound abspielen",
      opening: "Wird geöffnet\u2026", wrong: "Falsches Kennwort. Versuch es noch einmal.",
      noCrypto: "Dieser Browser kann eine gesperrte Überraschung hier nicht öffnen. Speichere die Seite und öffne die gespeicherte Datei.",
      surprise: "Die Überraschung"
    },
    fr: {
      title: "Surprise", heading: "Une surprise pour toi",
      packet: "Un paquet surprise emballé",
      packetLocked: "Un paquet surprise emballé, verrouillé par un mot de passe",
      locked: "Surprise verrouillée. Saisis le mot de passe :", ok: "OK", cancel: "Annuler",
      hint: "Clique ou touche le paquet, ou appuie sur Entrée, pour l'ouvrir.",
      seen: "Clique ou touche la surprise, ou appuie sur Échap, quand tu l'as vue.",
      end: "C'était ta surprise.", goOn: "La suite est ici : ", sound: "Jouer le son",
      opening: "Ouverture\u2026", wrong: "Mot de passe incorrect. Réessaie.",
      noCrypto: "Ce navigateur ne peut pas ouvrir ici une surprise verrouillée. Enregistre la page et ouvre le fichier enregistré.",
      surprise: "La surprise"
    },
    es: {
      title: "Sorpresa", heading: "Una sorpresa para ti",
      packet: "Un paquete sorpresa envuelto",
      packetLocked: "Un paquete sorpresa envuelto, bloqueado con contraseña",
      locked: "Sorpresa bloqueada. Escribe la contraseña:", ok: "Aceptar", cancel: "Cancelar",
      hint: "Haz clic o toca el paquete, o pulsa Intro, para abrirlo.",
      seen: "Haz clic o toca la sorpresa, o pulsa Esc, cuando la hayas visto.",
      end: "Esa fue tu sorpresa.", goOn: "Continúa aquí: ", sound: "Reproducir el sonido",
      opening: "Abriendo\u2026", wrong: "Contraseña incorrecta. Inténtalo de nuevo.",
      noCrypto: "Este navegador no puede abrir aquí una sorpresa bloqueada. Guarda la página y abre el archivo guardado.",
      surprise: "La sorpresa"
    },
    pt_BR: {
      title: "Surpresa", heading: "Uma surpresa para você",
      packet: "Um pacote-surpresa embrulhado",
      packetLocked: "Um pacote-surpresa embrulhado, bloqueado com senha",
      locked: "Surpresa bloqueada. Digite a senha:", ok: "OK", cancel: "Cancelar",
      hint: "Clique ou toque no pacote, ou pressione Enter, para abri-lo.",
      seen: "Clique ou toque na surpresa, ou pressione Esc, quando já tiver visto.",
      end: "Essa foi a sua surpresa.", goOn: "Continua aqui: ", sound: "Tocar o som",
      opening: "Abrindo\u2026", wrong: "Senha incorreta. Tente novamente.",
      noCrypto: "Este navegador não consegue abrir aqui uma surpresa bloqueada. Salve a página e abra o arquivo salvo.",
      surprise: "A surpresa"
    }
  };

  function pageLanguage() {
    var wanted = navigator.languages && navigator.languages.length
      ? navigator.languages : [navigator.language || 'en'];
    for (var i = 0; i < wanted.length; i++) {
      var language = String(wanted[i]).toLowerCase().split(/[-_]/)[0];
      if (language === 'pt') return 'pt_BR';
      if (TEXTS.hasOwnProperty(language)) return language;
    }
    return 'en';
  }

  var language = pageLanguage();
  var said = TEXTS[language];
  if (language !== 'en') {
    document.documentElement.lang = language.replace('_', '-');
    document.title = said.title;
    document.querySelector('h1').textContent = said.heading;
    byId('packet-picture').alt = locked ? said.packetLocked : said.packet;
    document.querySelector('label[for="password"]').textContent = said.locked;
    unlock.querySelector('button[type="submit"]').textContent = said.ok;
    cancel.textContent = said.cancel;
    hint.textContent = said.hint;
    end.querySelector('p').textContent = said.end;
    byId('go-line').firstChild.textContent = said.goOn;
    soundButton.textContent = said.sound;
  }
  // An open effect that is the packet sound is carried once.
  if (effectSound && effectSound.getAttribute('data-same') === 'packet' && packetSound) {
    effectSound.src = packetSound.getAttribute('src');
  }

  var stage = 'packet'; // packet, unlocking, revealed, ended
  var busy = false;
  var packetSoundStarted = false;
  var sealed = null;
  var address = '';

  // The characters a password keeps: those of the Western Windows code page.
  var HIGH = [0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178];

  // The typed text as the builder keeps a password: blanks and control
  // characters trimmed, at most 50 characters, each outside the code page
  // read as "?".
  function normalisePassword(typed) {
    var first = 0;
    var last = typed.length;
    while (first < last && typed.charCodeAt(first) <= 0x20) first++;
    while (last > first && typed.charCodeAt(last - 1) <= 0x20) last--;
    var cut = typed.slice(first, last).slice(0, 50);
    var out = '';
    for (var i = 0; i < cut.length;) {
      var c = cut.codePointAt(i);
      var ch = String.fromCodePoint(c);
      i += ch.length;
      var kept = c < 0x80 || (c >= 0xA0 && c <= 0xFF) ||
        (c >= 0x80 && c < 0xA0 && HIGH[c - 0x80] === 0) ||
        (c >= 0x100 && HIGH.indexOf(c) >= 0);
      out += kept ? ch : '?';
    }
    return out;
  }

  function fromBase64(text) {
    var binary = atob(text.replace(/\s+/g, ''));
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  }

  // A four-byte little-endian header length, the header (JSON), then the
  // picture's bytes and the sound's.
  function parseSecret(bytes) {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var headerLength = view.getUint32(0, true);
    var header = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + headerLength)));
    var at = 4 + headerLength;
    var secret = { header: header, picture: bytes.subarray(at, at + header.picture.size), sound: null };
    at += header.picture.size;
    if (header.sound && header.sound.size) secret.sound = bytes.subarray(at, at + header.sound.size);
    return secret;
  }

  function sealedBytes() {
    if (!sealed) {
      sealed = {
        salt: fromBase64(payload.getAttribute('data-salt')),
        iv: fromBase64(payload.getAttribute('data-iv')),
        iterations: parseInt(payload.getAttribute('data-iterations'), 10),
        cipher: fromBase64(payload.textContent)
      };
    }
    return sealed;
  }

  function decrypt(typed) {
    var s = sealedBytes();
    var subtle = window.crypto && window.crypto.subtle;
    if (!subtle) return Promise.reject(new Error('no-crypto'));
    return subtle.importKey('raw', new TextEncoder().encode(normalisePassword(typed)), 'PBKDF2',
      false, ['deriveKey'])
      .then(function (base) {
        return subtle.deriveKey({ name: 'PBKDF2', salt: s.salt, iterations: s.iterations, hash: 'SHA-256' },
          base, { name: 'AES-GCM', length: 256 }, false, ['decrypt']);
      })
      .then(function (key) { return subtle.decrypt({ name: 'AES-GCM', iv: s.iv }, key, s.cipher); })
      .then(function (plain) { return new Uint8Array(plain); });
  }

  function stopSounds() {
    [packetSound, effectSound, surpriseSound].forEach(function (audio) {
      if (audio) audio.pause();
    });
  }

  function playFromStart(audio) {
    if (!audio || !audio.getAttribute('src')) return Promise.reject(new Error('none'));
    try { audio.currentTime = 0; } catch (e) { /* not loaded yet */ }
    var played = audio.play();
    return played || Promise.resolve();
  }

  // The packet sound starts as soon as the browser allows sound: at once
  // when it may, otherwise at the first tap or key.
  function startPacketSound() {
    if (packetSoundStarted || stage !== 'packet' || !packetSound) return;
    packetSoundStarted = true;
    playFromStart(packetSound).then(function () {
      soundButton.hidden = true;
    }, function () {
      packetSoundStarted = false;
      soundButton.hidden = stage !== 'packet';
    });
  }

  function showSurprise(secret) {
    stage = 'revealed';
    stopSounds();
    var header = secret.header;
    // The picture comes into the page only now.
    var picture = document.createElement('img');
    picture.id = 'surprise-picture';
    picture.alt = said.surprise;
    picture.width = header.picture.width;
    picture.height = header.picture.height;
    picture.src = URL.createObjectURL(new Blob([secret.picture], { type: header.picture.type }));
    surprise.appendChild(picture);
    if (secret.sound) {
      surpriseSound.src = URL.createObjectURL(new Blob([secret.sound], { type: header.sound.type }));
    } else if (header.sound && header.sound.same === 'packet' && packetSound) {
      surpriseSound.src = packetSound.getAttribute('src');
    } else if (header.sound && header.sound.same === 'effect' && effectSound) {
      surpriseSound.src = effectSound.getAttribute('src');
    }
    var url = typeof header.url === 'string' ? header.url : '';
    // The builder's rule again: http or https, a host, no user before it.
    address = /^https?:\/\/[^\/?#@]+(?:[\/?#]|$)/i.test(url) ? url : '';
    packet.hidden = true;
    unlock.hidden = true;
    soundButton.hidden = true;
    hint.hidden = false;
    surprise.hidden = false;
    hint.textContent = said.seen;
    surprise.focus();
    // The surprise sound follows the open effect; without an effect that
    // plays, it starts at once.
    var surpriseSoundStarted = false;
    var playSurpriseSound = function () {
      if (surpriseSoundStarted || stage !== 'revealed') return;
      surpriseSoundStarted = true;
      if (surpriseSound.getAttribute('src')) playFromStart(surpriseSound).catch(function () {});
    };
    if (effectSound) {
      effectSound.addEventListener('ended', playSurpriseSound, { once: true });
      effectSound.addEventListener('error', playSurpriseSound, { once: true });
      playFromStart(effectSound).catch(playSurpriseSound);
    } else {
      playSurpriseSound();
    }
  }

  function openPacket() {
    if (stage !== 'packet' || busy) return;
    if (!locked) {
      showSurprise(parseSecret(fromBase64(payload.textContent)));
      return;
    }
    stage = 'unlocking';
    unlock.hidden = false;
    hint.hidden = true;
    packet.setAttribute('aria-expanded', 'true');
    wrong.textContent = '';
    password.value = '';
    password.focus();
  }

  function closeUnlock() {
    if (stage !== 'unlocking' || busy) return;
    stage = 'packet';
    unlock.hidden = true;
    hint.hidden = false;
    packet.setAttribute('aria-expanded', 'false');
    packet.focus();
  }

  function finish() {
    if (stage !== 'revealed') return;
    stage = 'ended';
    stopSounds();
    surprise.hidden = true;
    hint.hidden = true;
    end.hidden = false;
    if (address) {
      go.href = address;
      go.textContent = address;
      byId('go-line').hidden = false;
      go.focus();
    } else {
      end.focus();
    }
  }

  packet.addEventListener('click', openPacket);
  surprise.addEventListener('click', finish);
  cancel.addEventListener('click', closeUnlock);
  soundButton.addEventListener('click', startPacketSound);

  unlock.addEventListener('submit', function (event) {
    event.preventDefault();
    if (busy || stage !== 'unlocking') return;
    busy = true;
    status.textContent = said.opening;
    wrong.textContent = '';
    decrypt(password.value).then(function (plain) {
      busy = false;
      status.textContent = '';
      showSurprise(parseSecret(plain));
    }, function (error) {
      busy = false;
      status.textContent = '';
      wrong.textContent = error && error.message === 'no-crypto'
        ? said.noCrypto
        : said.wrong;
      password.value = '';
      password.focus();
    });
  });

  document.addEventListener('pointerdown', startPacketSound, true);
  document.addEventListener('keydown', function (event) {
    startPacketSound();
    var key = event.key;
    var onControl = event.target && event.target.closest && event.target.closest('button, input, a');
    if (key === 'Escape') {
      if (stage === 'unlocking') closeUnlock();
      else if (stage === 'revealed') finish();
      return;
    }
    // Enter or Space anywhere opens the packet, as in the program; on a
    // button they already press it.
    if ((key === 'Enter' || key === ' ') && stage === 'packet' && !onControl) {
      event.preventDefault();
      openPacket();
    }
  }, true);

  packet.focus();
  startPacketSound();
})();
