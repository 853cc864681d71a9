// The page's service worker: keeps every file of one build in a cache named after the
// build, so the game starts and plays with no network after its first load. A new build
// (another version below) is fetched whole in the background while the old one plays,
// then takes over at once and removes the old build's cache: the page that is open has
// loaded all its files by then (the page registers this worker after its first frame),
// and the next start is the new build's.
// The files are asked for with a check of the browser's HTTP cache (the page has just
// loaded them), so an unchanged file is not downloaded twice. The file list and version
// are filled in when the page is built.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "kestrova-" + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith("kestrova-") && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The build's files from the cache (the page's address parameters do not matter),
// anything else from the network.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(request)));
});
