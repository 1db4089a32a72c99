#pragma once

class MainWindow;

// SIGTERM, SIGINT and SIGHUP end the editor as a session's end or a kill would, but cleanly:
// the preferences are kept and unsaved changes are written to the recovery copy (nobody is
// there to answer a question), which the next start offers. The signal only wakes the
// window's thread; all the work happens there.
void handleTerminationSignals(MainWindow& window);
