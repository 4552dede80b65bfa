return Scene { Object "Splash" { Splash {} } }
