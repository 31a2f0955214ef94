#pragma once
// The internal messages, the document browser and the printers screen of the main window: their
// screens, and the main window's commands, alerts and hooks that lead to them.

void IletiModulunuKaydet();

// The main window's message hooks: the open windows of the message or its thread reload (false
// when there is none); the messages screen, when made, reloads if it is on show.
bool IletiPenceresiniYenile(int ID, int OrjinalIletiID);
void IletilerEkraninaBildir();
