-- The first patch file stops halfway (the test asks for it before the client starts): the client notices the
-- silence, fetches the file again and comes to the login screen, where this script begins.
Run.Find("LoginPanel", 60)
Run.Quit(0)
