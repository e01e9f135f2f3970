#pragma once

// What the hub hands the folders below it at start: the sign-in offer that the server check makes
// after a successful login (ServerHooks.trySignIn = NFT_SignIn.TryShow). The application calls it
// once per engine before the start scene loads.
void InstallHubHooks();
