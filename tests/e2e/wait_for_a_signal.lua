-- Waits for the test to end the client by a signal (Road.AClientThatASignalEndsLeavesItsFolderLogAndCore), and fails
-- if none comes within a few minutes.
print("the client waits for a signal")
Run.WaitSeconds(300)
error("no signal came")
