#pragma once
// The cheques and notes wing's registration: its screen classes, ribbon commands and rights.

// Called once at the program's start. The movement history of a document is a dialog opened by
// the screens that list cheques and notes, not by name; each slip kind opens its host screen by
// class name.
void KambiyoModulunuKaydet();
