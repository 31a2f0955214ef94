#pragma once
// The internal messages' wing: its screen, and the reloads the main window's alerts ask of it.

void IletilerModulunuKaydet();

// The open windows of the message or its thread reload (false when there is none); the messages
// screen, when made, reloads if it is on show.
bool IletiPenceresiniYenile(int ID, int OrjinalIletiID);
void IletilerEkraninaBildir();
