// A set of temporary files put in place in one folder, under a note that lets the next opening of the
// folder finish a set that SIGKILL, a power cut or a call that failed left half renamed.
//
// Locks: the folder's lock (TrincoPasta) first, then the signals that end the program held (SinaisRetidos),
// never the other way, so that a wait for the lock can always be ended by Ctrl-C; and one folder lock at a
// time, for two descriptors of one process would wait for each other. Whoever holds the folder's lock is the
// only live writer there: a note found then is the note of a writer that died, or of one that left to it
// what it could not put in place.
//
// A writer, holding both:
//   1. every temporary file of the set is whole and flushed to disk (FicheiroEscrita);
//   2. when the set has more than one file, or replaces a file that a dead writer's note lists, the note is
//      written: to a temporary file of its own, flushed to disk, renamed over the note; it lists the dead
//      writer's renames still to do and then the set's (never the ones the set replaces). Once it stands the
//      set is the newest: whatever happens next, an opening finishes it. The folder is flushed, so that no
//      rename reaches the disk before the note;
//   3. the dead writer's renames still to do, then the set's, one after another; a rename that fails does not
//      stop those after it (what stops one name says nothing of the others, and each file put in place is one
//      less to wait). The folder is flushed;
//   4. the temporary files of the dead writer's renames that the set replaced are removed;
//   5. the note is removed, or written again with the renames that could not be done: those wait, their
//      temporary files kept, for the next opening, as after a crash.
// A set of one file that meets no note needs no note: its one rename is whole, and one that fails leaves the
// file as it was. A flush of the folder that fails (steps 2 and 3) stops the writer there: nothing more is
// renamed nor removed, and the note stays as it stands, so that everything it lists waits for the next
// opening, which renames what is left and flushes the folder again. Steps 4 and 5 need no flush of their
// own: a note that a power cut brings back lists only renames that step 3 flushed, whose temporary files
// are gone, and renames nothing.
//
// What the next opening of the folder does (poe_no_lugar with no set), as the writer left it:
//   - no note (died before step 2 was done, or a set of one file): the files stand whole, old or new; the
//     set's temporary files, which no process holds, are removed as leftovers;
//   - the note's own temporary file beside the note of before (died in step 2): that earlier note holds and is
//     finished as below, if there is one; the temporary file is removed as a leftover;
//   - a note with k of its n renames done (died in step 3, or a rename or a flush failed): a temporary file
//     that is gone was renamed; the n - k left are renamed, so the newest set lands whole; the folder is
//     flushed and the note removed;
//   - a note with all done (died in step 3 after the renames, in 4 or 5): nothing to rename; the folder is
//     flushed, the note removed, and the replaced temporary files, which no note lists any more, are
//     removed as leftovers.
// A rename that cannot be done at the opening (a folder at the name, a folder that cannot be written) stays in
// the note, with its temporary file, for the opening after; a flush that fails there leaves the note as it
// stands, and no leftover is removed.
#pragma once
#include <string>
#include <vector>

#include "nota_renomeacao.h"

// What a putting in place leaves for the next opening.
struct Espera {
  // The renames that the note in the folder still lists, each with why it is not done (erro); after a flush
  // of the folder that failed, every one that it lists, done or not.
  std::vector<Renomeacao> renomeacoes;
  int descarga = 0;  // the errno of a flush of the folder that failed (nothing was removed then), or 0
  // Whether the temporary file of that name waits in the note.
  bool guarda(const std::string& temporario) const;
};

// Puts a set of temporary files (whole and flushed to disk) in place in folder pasta (a descriptor), as
// above; the caller holds the folder's lock and holds back the signals that end the program. Each pair
// says whether it was renamed (feita) and, when erro is not 0, why it is not in place or not known to be on
// disk: the errno of its rename, of a flush that failed, or of the set's note that could not be written
// (then none is renamed), or NOTA_ALHEIA. A pair of the set that waits in the note (Espera::guarda) is no
// longer the caller's to remove; one that neither was renamed nor waits left its name as it was.
Espera poe_no_lugar(int pasta, std::vector<Renomeacao>& pares);
